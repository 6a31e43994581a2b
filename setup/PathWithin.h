// Whether one path lies within a folder, the test an uninstall applies to
// the paths its history file names before it removes anything.
#pragma once

#include <string>

// True when path is folder itself or lies below it. Both are made absolute
// and normal by the system (".", "..", "/" for "\", repeated and trailing
// separators) and compared ignoring case, whole component by whole
// component, so "C:\Game2" is not within "C:\Game". A path that is relative
// (neither drive and root nor UNC), names a stream (a ':' after the drive)
// or whose normal form needs MAX_PATH characters or more is within nothing,
// and nothing is within such a folder.
bool PathWithin(const std::string& path, const std::string& folder);
