#pragma once

// The windows name the classic "MS Sans Serif"; on Linux it falls back to a
// sans-serif face of similar width so that captions fit their controls.
void installFontSubstitutes();
