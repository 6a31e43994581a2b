/*
 * Parses the movie format and decodes its frames. ParseMovie walks the bytes once with a single
 * position that NextLine and the embedded pictures both advance, and records where each frame lies
 * without keeping a decoded picture. DecodeMovieFrame later decodes one frame from the kept bytes
 * or from its own file, and CheckMovie does so for the whole movie. Results are built in a local
 * and moved out on success, so a failure leaves the caller's movie unchanged.
 */
#include "MovieFile.h"

#include "FileBytes.h"
#include "ScriptWords.h"

#include <limits.h>

#include <cmath>

namespace {

// The line starting at `at` without its line end, and where the next one starts.
std::string NextLine(const std::string& bytes, size_t& at) {
    // A last line without a line end runs to the end of the bytes; `at` then becomes bytes.size(),
    // which ends the caller's loop.
    size_t end = bytes.find('\n', at);
    const size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos)
        end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    at = next;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// "FRAME <digits>": an embedded frame; any other line names a picture file.
bool IsFrameLine(const std::vector<std::string>& words) {
    // The second word must be all digits, so "FRAME 12a" is taken as the name of a picture file.
    return words.size() == 2 && UpperCase(words[0]) == "FRAME" &&
           words[1].find_first_not_of("0123456789") == std::string::npos;
}

const uint8_t* Bytes(const std::string& data, size_t offset) {
    return reinterpret_cast<const uint8_t*>(data.data()) + offset;
}

} // namespace

bool ParseMovie(const std::string& bytes, const std::string& folder, MovieFile& movie, std::string& error) {
    MovieFile result;
    bool headerSeen = false;
    size_t at = 0;
    int number = 0;
    while (at < bytes.size()) {
        std::string line = NextLine(bytes, at);
        // Blank and comment lines count too, but line ends inside embedded pictures do not, as
        // those bytes are jumped over.
        ++number;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, 2, "//") == 0)
            continue;
        line = line.substr(first);
        if (!headerSeen) {
            const std::vector<std::string> words = SplitWords(line);
            if (words.size() != 2 || UpperCase(words[0]) != "MOVIE" || !ParseNumber(words[1], &result.fps)) {
                error = "the first line is not \"MOVIE fps\"";
                return false;
            }
            // NaN would end the movie at its first frame, infinity too.
            if (!std::isfinite(result.fps) || result.fps <= 0) {
                error = "the rate " + words[1] + " is not a finite positive number";
                return false;
            }
            headerSeen = true;
            continue;
        }
        MovieFrame frame;
        const std::vector<std::string> words = SplitWords(line);
        if (IsFrameLine(words)) {
            const std::string where = "line " + std::to_string(number) + ", frame " +
                                      std::to_string(result.frames.size() + 1) + ": ";
            long size = 0;
            // Only digits get this far, so what fails here is zero or a number that ParseInteger
            // does not accept.
            if (!ParseInteger(words[1], &size) || size <= 0) {
                error = where + "FRAME needs a byte count from 1 to " + std::to_string(LONG_MAX);
                return false;
            }
            // Compared with the bytes left rather than by adding to `at`, so a huge count cannot
            // overflow. With 480 bytes left, "FRAME 500" is refused as ending 20 bytes early.
            if (static_cast<unsigned long>(size) > bytes.size() - at) {
                error = where + "the file ends " + std::to_string(size - (bytes.size() - at)) +
                        " bytes before the frame's end";
                return false;
            }
            std::string why;
            if (!CheckTga(Bytes(bytes, at), static_cast<size_t>(size), why)) {
                error = where + "no picture: " + why;
                return false;
            }
            // NextLine has already moved `at` past the line end, so it stands on the picture's
            // first byte.
            frame.offset = at;
            frame.size = static_cast<size_t>(size);
            // Steps over the picture, so that its bytes are not read as lines.
            at += frame.size;
        } else {
            // The whole line is the name, not its first word, so names with spaces work.
            frame.file = ResolvePath(folder, line);
        }
        result.frames.push_back(frame);
    }
    if (!headerSeen) {
        error = "empty movie file";
        return false;
    }
    // Frame offsets count from the start of the file, so all its bytes are kept, header and text
    // lines included.
    result.data = bytes;
    movie = std::move(result);
    return true;
}

bool LoadMovie(const std::string& path, MovieFile& movie, std::string& error) {
    std::string bytes;
    return ReadFileText(path, bytes, error) && ParseMovie(bytes, FolderOf(path), movie, error);
}

bool DecodeMovieFrame(const MovieFile& movie, size_t index, Picture& picture, std::string& error) {
    const MovieFrame& frame = movie.frames[index];
    // An empty file name is what marks an embedded frame.
    if (!frame.file.empty())
        return LoadTga(frame.file, picture, error);
    return ParseTga(Bytes(movie.data, frame.offset), frame.size, picture, error);
}

bool CheckMovie(const std::string& path, MovieFile& movie, std::string& error) {
    MovieFile read;
    if (!LoadMovie(path, read, error))
        return false;
    // One picture is reused for the whole loop and then dropped; only whether each frame decodes
    // matters here.
    Picture picture;
    for (size_t i = 0; i < read.frames.size(); ++i) {
        if (!DecodeMovieFrame(read, i, picture, error)) {
            const MovieFrame& frame = read.frames[i];
            // Frames are numbered from 1 and a named one shows its path, as in "frame 3
            // (intro\c.tga): ..."; an embedded one shows the number alone.
            error = "frame " + std::to_string(i + 1) + (frame.file.empty() ? "" : " (" + frame.file + ")") + ": " +
                    error;
            return false;
        }
    }
    movie = std::move(read);
    return true;
}
