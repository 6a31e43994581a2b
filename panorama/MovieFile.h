// The stand-in movie: a first line "MOVIE fps" (fps a finite positive
// number), then one line a frame: the name of a TGA picture, relative to the
// movie file's folder, or "FRAME <bytes>" followed directly (after its line
// end) by that many bytes of one TGA picture, after which lines go on. Blank
// lines and lines starting "//" are skipped.
#pragma once

#include "Picture.h"

#include <stddef.h>
#include <string>
#include <vector>

struct MovieFrame {
    std::string file;  // the picture's path, folder already applied; empty for an embedded frame
    size_t offset = 0; // an embedded frame: where its bytes begin in MovieFile::data
    size_t size = 0;   // and how many they are
};

struct MovieFile {
    float fps = 0;
    std::vector<MovieFrame> frames;
    std::string data; // the movie file's bytes, which hold the embedded frames
};

// Reads the bytes of a movie file in folder; every embedded frame must be a
// whole TGA picture. False with the reason when it is no movie.
bool ParseMovie(const std::string& bytes, const std::string& folder, MovieFile& movie, std::string& error);
// Reads the movie file at path as ParseMovie does: false with the reason when
// it cannot be read or is no movie.
bool LoadMovie(const std::string& path, MovieFile& movie, std::string& error);
// Decodes frame index of movie (the caller keeps it below frames.size()):
// embedded frames from memory, named ones from their file.
bool DecodeMovieFrame(const MovieFile& movie, size_t index, Picture& picture, std::string& error);
// Reads the movie file at path and decodes every frame of it, one after the
// other: false with the reason, naming the frame, when one cannot be shown.
bool CheckMovie(const std::string& path, MovieFile& movie, std::string& error);
