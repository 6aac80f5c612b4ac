#pragma once
// The bundled typeface's metrics, generated at build time from its font files
// (web/tools/font_metrics.mjs): per weight, the advance of every character the font maps and its
// kerning, in font units. The table describes text drawn with kerning on and ligatures off, as
// the page draws it.
#include <cstddef>
#include <span>

namespace platform::web {

struct FontMetricsTable {
    struct Face {
        int weight;  // the CSS weight the page asks for
        int unitsPerEm;
        std::size_t count;      // characters
        const char16_t* codes;  // ascending
        const unsigned short* advances;
        // Kerning: each character's class as the left and as the right of a pair, and the
        // classes' pairs' values, row by left class (class 0 on either side kerns nothing).
        const unsigned char* leftClass;
        const unsigned char* rightClass;
        int rightClasses;
        const short* kerning;
    };
    /// Every weight of the typeface, lightest first. Defined by the generated source.
    static std::span<const Face> faces();
};

}  // namespace platform::web
