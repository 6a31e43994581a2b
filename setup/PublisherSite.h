// The publisher's web site, the target of the web shortcut.
#pragma once

// The address the web shortcut opens.
const char kPublisherWebAddress[] = "https://www.example.com/ombrelith";
// The shortcut's file name (without ".url") and description.
const char kPublisherSiteName[] = "Ombrelith on the Web";
