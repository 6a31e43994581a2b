// Test helper: a real window standing in for the engine's, whose procedure
// records the messages that reach it and answers them with kEngineResult.
#pragma once

#include <windows.h>

#include <vector>

struct ReceivedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

const LRESULT kEngineResult = 0x1234;

class TestWindow {
public:
    TestWindow() {
        received().clear();
        static ATOM atom = Register();
        handle = CreateWindowA(MAKEINTATOM(atom), "engine", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~TestWindow() {
        if (handle)
            DestroyWindow(handle);
    }

    HWND handle = nullptr;

    // The messages that reached the window's own procedure, oldest first.
    static std::vector<ReceivedMessage>& received() {
        static std::vector<ReceivedMessage> list;
        return list;
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_CLOSE:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_KEYDOWN:
            received().push_back({message, wParam, lParam});
            return kEngineResult; // WM_CLOSE too, so that the window stays
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    }

private:
    static ATOM Register() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Procedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "StartupTestWindow";
        return RegisterClassA(&wc);
    }
};
