// The page every collection is laid out on: the A4 sheet as the screen shows
// it at 100 %, and the size its text starts in.
#pragma once

// The screen page at 100 %, in pixels.
constexpr int kPageWidthPixels = 796;
constexpr int kPageHeightPixels = 1125;

// The page's text starts in the renderer's start font (kStartFontName) at this
// size, in points at 100 %.
constexpr int kPagePoints = 12;
