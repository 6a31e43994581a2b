#include "MovieFile.h"

#include "FileBytes.h"
#include "ScriptWords.h"

#include <cmath>

bool ParseMovie(const std::string& text, const std::string& folder, MovieFile& movie, std::string& error) {
    MovieFile result;
    bool headerSeen = false;
    for (std::string line : SplitLines(text)) {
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
        result.frames.push_back(ResolvePath(folder, line));
    }
    if (!headerSeen) {
        error = "empty movie file";
        return false;
    }
    movie = std::move(result);
    return true;
}
