#pragma once

// The letters and signs of the "Symbol" font (Greek letters, mathematical signs, arrows) drawn by a
// font that has them.
namespace platform {

// The Unicode character the Symbol font draws for a byte above the blank; 0 for one that Unicode has
// no character for, or that the font leaves empty.
char16_t symbolFontCharacter(unsigned char byte);

}  // namespace platform
