// The stand-in movie: a text file whose first line is "MOVIE fps" (fps a
// finite positive number) and whose further lines each name the TGA picture
// of one frame, relative to the movie file's folder. Blank lines and lines
// starting "//" are skipped.
#pragma once

#include <string>
#include <vector>

struct MovieFile {
    float fps = 0;
    std::vector<std::string> frames; // picture paths, folder already applied
};

// Reads movie text from a file in folder. False with the reason when it is no movie.
bool ParseMovie(const std::string& text, const std::string& folder, MovieFile& movie, std::string& error);
