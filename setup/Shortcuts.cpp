/*
 * Builds a shell object, fills it in and writes it to disk through the same object's IPersistFile.
 * Both creators hold a ComScope for the whole call and release their interfaces before it ends,
 * because COM must still be running at each Release. The HRESULT of one step decides whether the
 * file is saved. Once the object exists, cleanup runs whatever that result is.
 */
#include "Shortcuts.h"

#include <objbase.h>
#include <shlobj.h>
// After the COM headers, which it needs.
#include <intshcut.h>

namespace {
// The link path in wide characters of the system's code page.
void WidePath(const char* path, WCHAR (&wide)[MAX_PATH]) {
    // The -1 makes the terminator part of the conversion; a path that does not fit in MAX_PATH
    // with it fails and becomes an empty string.
    if (!MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH))
        wide[0] = L'\0';
    wide[MAX_PATH - 1] = L'\0';
}

// COM for the length of one call on the calling thread.
class ComScope {
public:
    // CoInitialize also succeeds, with S_FALSE, on a thread that already has COM, and that call
    // needs its CoUninitialize too; a failed one must not be balanced.
    ComScope() : ready(SUCCEEDED(CoInitialize(nullptr))) {}
    ~ComScope() {
        if (ready)
            CoUninitialize();
    }

private:
    bool ready;
};

// Accepts null, so cleanup can name interfaces that were never obtained.
template <class T>
void Release(T*& object) {
    if (object)
        object->Release();
    object = nullptr;
}
} // namespace

HRESULT CreateShellLink(const char* target, const char* workingFolder, const char* linkPath,
                        const char* description, const char* arguments, const char* iconPath) {
    ComScope com;
    IShellLinkA* link = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                      reinterpret_cast<void**>(&link));
    if (FAILED(result))
        return result;
    link->SetPath(target);
    link->SetDescription(description);
    if (arguments)
        link->SetArguments(arguments);
    IPersistFile* file = nullptr;
    result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (SUCCEEDED(result)) {
        link->SetWorkingDirectory(workingFolder);
        // The icon's result replaces that of QueryInterface: a link whose icon is refused is not
        // saved.
        result = link->SetIconLocation(iconPath, 0);
        if (SUCCEEDED(result)) {
            WCHAR wide[MAX_PATH];
            WidePath(linkPath, wide);
            result = file->Save(wide, TRUE);
        }
    }
    Release(file);
    Release(link);
    return result;
}

HRESULT CreateInternetShortcut(const char* address, const char* linkPath, const char* description,
                               const char* iconPath, int iconIndex) {
    ComScope com;
    IUniformResourceLocatorA* locator = nullptr;
    HRESULT result = CoCreateInstance(CLSID_InternetShortcut, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IUniformResourceLocatorA, reinterpret_cast<void**>(&locator));
    if (FAILED(result))
        return result;
    IPersistFile* file = nullptr;
    IShellLinkA* link = nullptr;
    result = locator->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (SUCCEEDED(result)) {
        // The address goes through the locator itself: not every Internet
        // shortcut object offers the shell-link interface.
        result = locator->SetURL(address, 0);
        // The query stands first in the test, so it runs even after SetURL failed. Its own failure
        // stays out of result: the shortcut is then saved without icon and description.
        if (SUCCEEDED(locator->QueryInterface(IID_IShellLinkA, reinterpret_cast<void**>(&link))) &&
            SUCCEEDED(result)) {
            result = link->SetIconLocation(iconPath ? iconPath : "", iconIndex);
            if (SUCCEEDED(result))
                result = link->SetDescription(description);
        }
        if (SUCCEEDED(result)) {
            WCHAR wide[MAX_PATH];
            WidePath(linkPath, wide);
            result = file->Save(wide, TRUE);
        }
    }
    Release(link);
    Release(file);
    Release(locator);
    return result;
}
