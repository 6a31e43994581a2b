// The publisher's web site, the target of the web shortcut.
#pragma once

// The address the web shortcut opens.
const char kPublisherWebAddress[] = "https://www.example.com/ombrelith";
// The host part of that address: the shortcut's file name (without ".url")
// and its description.
const char kPublisherSiteName[] = "www.example.com";
