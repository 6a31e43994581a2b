// Movies: played frame by frame in the engine's own frames, blocking the caller.
#include "PanoramaEngine.h"

#include "FileBytes.h"
#include "MovieFile.h"

// Returns -1 when the file cannot be read or parsed, 1 when the window is closed or the player
// skips, and 0 when the movie played to its end.
int PanoramaEngine::ShowMovie(const std::string& file, int audioTrack, int repeats) {
    std::string text, error;
    MovieFile movie;
    if (!ReadFileText(file, text, error)) {
        WriteLog("movie " + file + " is missing, skipped: " + error);
        return -1;
    }
    if (!ParseMovie(text, FolderOf(file), movie, error)) {
        WriteLog("movie " + file + " cannot be played, skipped: " + error);
        return -1;
    }
    if (!m_window.Handle())
        return 1;
    m_trace.Line("movie play " + TraceWriter::Text(file));
    // Repeats come on top of the first showing: 10 frames with 2 repeats make 30, and 0 or less
    // plays once.
    const uint64_t total = uint64_t(movie.frames.size()) * (repeats > 0 ? uint64_t(repeats) + 1 : 1);
    m_skipMovie = false;
    int result = 0;
    bool started = false;
    uint32_t start = 0;
    size_t shown = static_cast<size_t>(-1);
    Picture picture;
    // Clicks made while the movie plays were aimed at it, not at the zones behind it.
    const size_t clicksBefore = m_clicks.size();
    while (true) {
        if (!BeginFrame() || m_skipMovie) {
            result = 1;
            break;
        }
        // The clock starts after the first BeginFrame, so the first picture is frame 0 however
        // long loading took.
        if (!started) {
            start = Now();
            started = true;
        }
        // The frame follows from elapsed time, so a slow machine drops frames instead of falling
        // behind: at 25 frames a second, 100 ms give index 2. A movie without frames has a total
        // of 0 and stops before the modulo.
        const uint64_t index = uint64_t((Now() - start) * double(movie.fps) / 1000.0);
        if (index >= total)
            break;
        const size_t frame = static_cast<size_t>(index % movie.frames.size());
        // Noting the frame before decoding means that a bad one is tried and logged once per
        // showing, not in each engine frame.
        if (frame != shown) {
            shown = frame;
            Picture next;
            if (!DecodeMovieFrame(movie, frame, next, error)) {
                const std::string& name = movie.frames[frame].file;
                WriteLog("movie frame " + (name.empty() ? std::to_string(frame + 1) + " of " + file : name) +
                         " cannot be read: " + error);
            }
            picture = std::move(next);
        }
        m_canvas.Clear(0);
        if (!picture.Empty())
            m_canvas.Blend(picture, (kFrameWidth - picture.width) / 2, (kFrameHeight - picture.height) / 2);
        EndFrame();
    }
    m_clicks.resize(clicksBefore);
    m_skipMovie = false;
    m_trace.Line("movie end " + TraceWriter::Text(file));
    return result;
}
