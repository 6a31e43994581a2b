/*
 * Creates the engine's window in one of three modes, draws frames on it and turns mouse positions
 * back into frame pixels. Present stretches the frame over the size ClientSize reports and ToFrame
 * divides by that same size, so a click maps to the pixel shown under it. The handle and mode
 * stored by Create steer the later calls; without a handle they do nothing or fall back to
 * defaults.
 */
#include "MainWindow.h"

#include "Canvas.h"

namespace {

const char kClassName[] = "PanoramaEngineWindow";

bool RegisterOnce(HINSTANCE instance, WNDPROC proc, std::string& error) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kClassName;
    // A class that is already registered counts as success, so a window can be created again after
    // Destroy. The class then keeps the procedure of its first registration.
    if (RegisterClassExA(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS)
        return true;
    error = "RegisterClassEx failed (error " + std::to_string(GetLastError()) + ")";
    return false;
}

} // namespace

bool MainWindow::Create(HINSTANCE instance, WNDPROC proc, void* owner, Mode mode, std::string& error) {
    if (!RegisterOnce(instance, proc, error))
        return false;
    m_mode = mode;
    // Without WS_VISIBLE the window stays unseen, which is all that Hidden needs; the other two
    // modes add the flag.
    DWORD style = WS_POPUP;
    RECT rect = {0, 0, kFrameWidth, kFrameHeight};
    if (mode == FullScreen) {
        style |= WS_VISIBLE;
        rect.right = GetSystemMetrics(SM_CXSCREEN);
        rect.bottom = GetSystemMetrics(SM_CYSCREEN);
    } else if (mode == Windowed) {
        style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
        if (!AdjustWindowRect(&rect, style, FALSE)) {
            error = "AdjustWindowRect failed (error " + std::to_string(GetLastError()) + ")";
            return false;
        }
        // AdjustWindowRect grows the rectangle outward around a client area of frame size, leaving
        // left and top negative. The shift brings the corner back to 0,0 and keeps the size.
        OffsetRect(&rect, -rect.left, -rect.top);
    }
    m_window = CreateWindowExA(0, kClassName, "", style, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                               nullptr, nullptr, instance, owner);
    if (!m_window) {
        error = "CreateWindowEx failed (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    if (mode != Hidden)
        UpdateWindow(m_window);
    return true;
}

void MainWindow::Destroy() {
    if (m_window)
        DestroyWindow(m_window);
    m_window = nullptr;
}

void MainWindow::Abandon() {
    if (!m_window)
        return;
    // Replaced before hiding, so the messages that ShowWindow sends already go to the default
    // procedure. The handle is kept, so Title and Destroy still work afterwards.
    SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
    ShowWindow(m_window, SW_HIDE);
}

std::string MainWindow::Title() const {
    char title[256] = "";
    if (m_window)
        GetWindowTextA(m_window, title, sizeof title);
    return title;
}

void MainWindow::Present(const Picture& frame, HDC dc) const {
    if (!m_window || m_mode == Hidden)
        return;
    int width = 0, height = 0;
    ClientSize(&width, &height);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = frame.width;
    info.bmiHeader.biHeight = -frame.height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // A device context passed in is drawn on and stays the caller's; one fetched here is released
    // below.
    HDC target = dc ? dc : GetDC(m_window);
    if (!target)
        return;
    SetStretchBltMode(target, COLORONCOLOR);
    StretchDIBits(target, 0, 0, width, height, 0, 0, frame.width, frame.height, frame.pixels.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
    if (!dc)
        ReleaseDC(m_window, target);
}

void MainWindow::ClientSize(int* width, int* height) const {
    RECT rect;
    // A minimised window has an empty client area. Falling back to the frame size then keeps
    // ToFrame from dividing by zero.
    if (m_window && GetClientRect(m_window, &rect) && rect.right > 0 && rect.bottom > 0) {
        *width = rect.right;
        *height = rect.bottom;
    } else {
        *width = kFrameWidth;
        *height = kFrameHeight;
    }
}

// Scales each axis by itself with integer division: on a client area 1280 wide, clientX 301 gives
// 301 * 640 / 1280 = 150. Positions outside the client area are not clamped.
void MainWindow::ToFrame(int clientX, int clientY, int* x, int* y) const {
    int width = 0, height = 0;
    ClientSize(&width, &height);
    *x = clientX * kFrameWidth / width;
    *y = clientY * kFrameHeight / height;
}
