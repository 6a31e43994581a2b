// The frame: its clock, window messages, player input and drawing.
#include "PanoramaEngine.h"

#include <math.h>
#include <mmsystem.h>

namespace {

// How near an edge the cursor turns the view (pixels), and how fast at the edge.
const int kTurnMargin = 24;
const float kTurnDegreesPerSecond = 90.0f;

// Mouse messages with client coordinates; the wheel messages carry screen ones.
bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEWHEEL &&
           message != WM_MOUSEHWHEEL;
}

// How far into the turning margin a position lies: -1 at the low edge, 1 at the high one.
float EdgePush(int position, int size) {
    // With a size of 640 the low margin runs from 0, giving -1, to 23, giving -1/24; position 12
    // gives -0.5. The high one runs from 616, giving 1/24, to 639, giving 1. The extra 1
    // subtracted there makes the two sides mirror each other.
    if (position < kTurnMargin)
        return -float(kTurnMargin - position) / kTurnMargin;
    if (position >= size - kTurnMargin)
        return float(position - (size - kTurnMargin - 1)) / kTurnMargin;
    return 0;
}

} // namespace

uint32_t PanoramaEngine::Now() const {
    // The headless clock is advanced by frames in BeginFrame, so timing in such a run does not
    // depend on how fast the machine is.
    return m_options.headless ? m_virtualTicks : timeGetTime();
}

// The frame number and the clock move on before anything reads them. The result is false once the
// window is gone, which is how both the run loop and a playing movie learn that they must stop.
bool PanoramaEngine::BeginFrame() {
    ++m_frame;
    if (m_options.headless)
        m_virtualTicks += kFrameMs;
    if (m_run)
        m_interpreter.BeginFrame(*m_run);
    int width = 0, height = 0;
    m_window.ClientSize(&width, &height);
    // This comes before the pump, so that what it posts to the window is handled in the same
    // frame.
    if (m_window.Handle())
        m_input.PostDue(m_frame, m_window.Handle(), width, height);
    PumpMessages();
    return m_window.Handle() != nullptr;
}

void PanoramaEngine::EndFrame() {
    m_window.Present(m_canvas.Frame());
    for (const std::string& path : m_input.SnapshotsDue(m_frame))
        if (!SaveTga(path, m_canvas.Frame()))
            WriteLog("cannot write the snapshot " + path);
    // The flag keeps the close message from being posted again in each later frame, should the
    // game's window procedure refuse it.
    if (m_options.maxFrames && m_frame >= m_options.maxFrames && !m_closePosted && m_window.Handle()) {
        // As if the user had closed the window: the game's window procedure sees it first.
        PostMessageA(m_window.Handle(), WM_CLOSE, 0, 0);
        m_closePosted = true;
    }
    const uint32_t now = Now();
    m_sounds.Reap(now);
    m_music.Reap(now);
    if (!m_options.headless) {
        // Only the rest of the frame time is slept away. The unsigned difference stays right when
        // the millisecond clock wraps to 0. A frame that took too long is not made up for: the
        // next one is measured from the new end time.
        const uint32_t spent = now - m_lastFrameEnd;
        if (spent < kFrameMs)
            Sleep(kFrameMs - spent);
        m_lastFrameEnd = Now();
    }
}

void PanoramaEngine::PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT belongs to no window, so dispatching it would reach nobody. Destroying the
        // window instead makes BeginFrame report the end.
        if (msg.message == WM_QUIT) {
            m_window.Destroy();
            continue;
        }
        // The game's window procedure reads the position before the engine's sees the message.
        if (msg.hwnd == m_window.Handle() && IsMouseMessage(msg.message))
            TrackMouse(msg.lParam, msg.wParam);
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

LRESULT CALLBACK PanoramaEngine::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The creation parameter carries the engine, and WM_NCCREATE is where it gets stored with the
    // window. Messages that Windows sends before that find a null pointer and get the default
    // handling.
    if (message == WM_NCCREATE) {
        const CREATESTRUCTA* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    PanoramaEngine* engine = reinterpret_cast<PanoramaEngine*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return engine ? engine->OnMessage(window, message, wParam, lParam)
                  : DefWindowProcA(window, message, wParam, lParam);
}

// Cases that return have dealt with the message; those that break, and unlisted messages, go on to
// the default procedure.
LRESULT PanoramaEngine::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        TrackMouse(lParam, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        TrackMouse(lParam, wParam);
        // The click is only queued, with its clamped frame position; HandleInput runs the zone
        // later, so no script block starts from inside the window procedure.
        m_clicks.push_back({m_mouseX, m_mouseY});
        return 0;
    case WM_KEYDOWN:
        // The keys only set a flag, which ShowMovie tests once a frame and clears before it
        // starts, so that an earlier key press skips nothing.
        if (wParam == VK_ESCAPE || wParam == VK_SPACE)
            m_skipMovie = true;
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(nullptr); // the frame draws the cursor
            return TRUE;
        }
        break;
    case WM_ERASEBKGND:
        // A nonzero answer tells Windows that the background needs no erasing.
        return 1;
    case WM_PAINT: {
        // BeginPaint also marks the area as painted; without it Windows would keep sending
        // WM_PAINT.
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (dc)
            m_window.Present(m_canvas.Frame(), dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CLOSE:
        m_window.Destroy();
        return 0;
    case WM_DESTROY:
        m_window.Forget();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void PanoramaEngine::TrackMouse(LPARAM lParam, WPARAM wParam) {
    int x = 0, y = 0;
    // The halves are read as signed values, because a position left of or above the client area is
    // negative: 0xFFFF must be -1, not 65535. The clamping below then keeps the pointer inside the
    // frame.
    m_window.ToFrame(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), &x, &y);
    m_mouseX = x < 0 ? 0 : (x >= kFrameWidth ? kFrameWidth - 1 : x);
    m_mouseY = y < 0 ? 0 : (y >= kFrameHeight ? kFrameHeight - 1 : y);
    // Bit 0 is the left button and bit 1 the right, so both held give 3.
    m_buttons = ((wParam & MK_LBUTTON) ? 1u : 0u) | ((wParam & MK_RBUTTON) ? 2u : 0u);
}

void PanoramaEngine::HandleInput() {
    std::vector<Click> clicks;
    // The queue is emptied before any block runs. A block may play a movie, which pumps messages
    // and resizes the queue, and this loop must not walk a vector that changes under it.
    clicks.swap(m_clicks);
    for (const Click& click : clicks) {
        // A block may have ended the run; the clicks left over are then dropped.
        if (!m_run || m_run->endRequested)
            break;
        // The number, not the zone: the block may change what the pointer would point at.
        const Zone* zone = ZoneAt(click.x, click.y);
        if (zone)
            RunZone(zone->number);
    }
    // Edge turning needs a current warp that is not flat.
    if (m_cursorMode == 2 && m_run && m_run->warp >= 0 && !m_run->script.warps[m_run->warp].flat) {
        const float step = kTurnDegreesPerSecond * kFrameMs / 1000.0f;
        const float yaw = EdgePush(m_mouseX, kFrameWidth) * step;
        // Frame y grows downwards, so the sign is turned: the cursor at the top edge has a push of
        // -1 and raises the pitch.
        const float pitch = -EdgePush(m_mouseY, kFrameHeight) * step;
        if (yaw != 0 || pitch != 0)
            m_view.Turn(yaw, pitch);
    }
}

void PanoramaEngine::DrawPlacement(const Placement& placement, float x, float y, uint32_t now) {
    if (!placement.shown)
        return;
    // A sprite or frame that is not found is simply not drawn.
    const SpriteFrame* frame = m_sprites.FindFrame(placement.name, placement.FrameAt(now));
    if (frame)
        m_canvas.Blend(*frame->picture, static_cast<int>(lroundf(x)) - frame->hotX,
                       static_cast<int>(lroundf(y)) - frame->hotY);
}

// Later steps cover earlier ones: warp picture, warp sprites, screen sprites, cursor picture,
// cursor sprite. Changing the order changes what hides what.
void PanoramaEngine::DrawFrame() {
    const uint32_t now = Now();
    const Picture* picture = m_run && m_run->warp >= 0 ? WarpPicture(m_run->warp) : nullptr;
    if (picture && !m_run->script.warps[m_run->warp].flat) {
        m_view.Render(m_canvas, *picture, m_filterMode); // paints every pixel
    } else {
        m_canvas.Clear(0);
        if (picture)
            m_canvas.Blend(*picture, 0, 0);
    }
    if (m_run && m_run->warp >= 0) {
        const std::map<int, Placement>& channels = m_run->warpSprites[m_run->warp];
        // Channels are drawn from the highest number down, so a lower channel ends up in front;
        // the screen channels below follow the same rule.
        for (auto it = channels.rbegin(); it != channels.rend(); ++it) {
            float x = 0, y = 0;
            m_view.PositionOf(it->second.x, it->second.y, &x, &y);
            DrawPlacement(it->second, x, y, now);
        }
    }
    for (int channel = kChannels - 1; channel >= 0; --channel)
        DrawPlacement(m_screen[channel], m_screen[channel].x, m_screen[channel].y, now);
    int hotX = 0, hotY = 0;
    const Picture* cursor = m_cursors.Current(ZoneAt(m_mouseX, m_mouseY) != nullptr, &hotX, &hotY);
    if (cursor)
        m_canvas.Blend(*cursor, m_mouseX - hotX, m_mouseY - hotY);
    // This placement's x and y are offsets from the pointer, not frame positions.
    DrawPlacement(m_cursorSprite, m_mouseX + m_cursorSprite.x, m_mouseY + m_cursorSprite.y, now);
}
