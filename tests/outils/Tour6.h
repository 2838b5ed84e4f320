#pragma once

// A knight's tour of the 6 x 6 board, as the tests write boards.
inline constexpr const char* Tour6 = R"(
     1 34 17 32 23 36
    16 25  2 35 18 31
     7 12 33 24  3 22
    26 15  8 21 30 19
    11  6 13 28  9  4
    14 27 10  5 20 29)";
