// The engine's main window: full screen (borderless, covering the screen, the
// frame stretched onto it), a 640x480 window, or hidden when headless.
#pragma once

#include "Picture.h"

#include <windows.h>

#include <string>

class MainWindow {
public:
    enum Mode { FullScreen, Windowed, Hidden };

    // Creates the window with proc as its procedure; proc receives owner as the
    // creation parameter. False with the reason and system error otherwise.
    bool Create(HINSTANCE instance, WNDPROC proc, void* owner, Mode mode, std::string& error);
    // Destroys the window when it still exists.
    void Destroy();
    // Hides the window and leaves its messages to the system's default
    // procedure, so that neither the game's procedure nor the engine's runs again.
    void Abandon();
    // The window's title; empty when it has none or is gone.
    std::string Title() const;
    // Forgets the window after the system destroyed it.
    void Forget() { m_window = nullptr; }
    HWND Handle() const { return m_window; }
    // Shows frame on the client area (nothing when hidden or gone).
    void Present(const Picture& frame, HDC dc = nullptr) const;
    // The size of the client area in pixels (640x480 when hidden or gone).
    void ClientSize(int* width, int* height) const;
    // Converts a client position to frame pixels.
    void ToFrame(int clientX, int clientY, int* x, int* y) const;

private:
    HWND m_window = nullptr;
    Mode m_mode = Hidden;
};
