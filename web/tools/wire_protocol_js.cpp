// Writes the page's constants of the wire protocol (platform/web/wire_protocol.hpp) to standard
// output as an emscripten --js-library file defining $VKW. The web build compiles this for node
// and runs it at every change of the protocol: the page's names can never drift from C++'s.
#include <cstdio>
#include <map>
#include <string>

#define VELKOR_WIRE_LISTS_ONLY
#include "platform/web/wire_protocol.hpp"

namespace {

// The generated text gathers here in memory: the helpers below only append to it, and main prints
// it once at the end. The order of calls in main is therefore the order of the output, and each
// open() needs its close() before the next group, or the braces no longer balance.
std::string out;

void text(const char* name, const char* value) {
    out += "      ";
    out += name;
    out += ": '";
    out += value;  // the protocol's texts are short letters: nothing to escape
    out += "',\n";
}
// The number goes out without quotes, so the page gets a JavaScript number where text() gives it a
// string.
void code(const char* name, long value) {
    out += "      ";
    out += name;
    out += ": " + std::to_string(value) + ",\n";
}
// An empty comment writes no comment line; the pointer is read at once, so it must not be null.
void open(const char* group, const char* comment) {
    if (*comment != '\0') {
        out += "    // ";
        out += comment;
        out += "\n";
    }
    out += "    ";
    out += group;
    out += ": {\n";
}
void close() {
    out += "    },\n";
}

}  // namespace

int main() {
    // Emscripten drops the leading $ of a library name, so the page's code reads this object as
    // plain VKW.
    out +=
        "// Generated from platform/web/wire_protocol.hpp by web/tools/wire_protocol_js.cpp: edit\n"
        "// the header, never this file. The wire protocol's keys and codes, by their readable names.\n\n"
        "var Library_wire = {\n  $VKW: {\n";
// The name is turned into text as spelled in the header, while the value is evaluated. The
// semicolon belongs to the macro, since the list calls below have none.
#define TEXT(name, value) text(#name, value);
#define CODE(name, value) code(#name, value);
#define KIND_CODE(name, value, cssClass) code(#name, value);
    open("view", "A view's state (vk_sync).");
    VELKOR_WIRE_VIEW_KEYS(TEXT)
    close();
    open("layer", "A layer in a view's state.");
    VELKOR_WIRE_LAYER_KEYS(TEXT)
    close();
    // Two lists share this group, so a name found in both would be a repeated key, and JavaScript
    // keeps the last one.
    open("animation", "An animation (vk_animate).");
    VELKOR_WIRE_ANIMATION_KEYS(TEXT)
    VELKOR_WIRE_ANIMATION_LAYERS(TEXT)
    close();
    open("property", "The animated properties.");
    VELKOR_WIRE_PROPERTIES(TEXT)
    close();
    // The comments from here to lineCap run on as one sentence in the output: keep these four
    // groups together and in order.
    open("contentMode", "The values of enum-valued fields: a view's content mode,");
    VELKOR_WIRE_CONTENT_MODES(CODE)
    close();
    open("corner", "the bits of its masked corners,");
    VELKOR_WIRE_CORNERS(CODE)
    close();
    open("alignment", "a label's alignment,");
    VELKOR_WIRE_ALIGNMENTS(CODE)
    close();
    open("lineCap", "a shape's line cap.");
    VELKOR_WIRE_LINE_CAPS(CODE)
    close();
    open("option", "Animation option bits.");
    VELKOR_WIRE_OPTIONS(CODE)
    close();
    open("transition", "A transition (vk_transition) and its kinds.");
    VELKOR_WIRE_TRANSITION_KEYS(TEXT)
    VELKOR_WIRE_TRANSITIONS(TEXT)
    close();
    open("kind", "View kinds.");
    VELKOR_WIRE_VIEW_KINDS(KIND_CODE)
    close();
    out += "    // The class of each kind's element, by code.\n    kindClass: [";
    // The map sorts by code, so its last key is the array's last index. With codes 0 and 2 of
    // classes a and c, the loop writes 'a', '', 'c': reading the absent 1 inserts an empty string,
    // which keeps c at index 2.
    std::map<int, std::string> classes;  // codes without a kind get no class
#define KIND_CLASS(name, value, cssClass) classes[value] = cssClass;
    VELKOR_WIRE_VIEW_KINDS(KIND_CLASS)
    for (int i = 0; i <= classes.rbegin()->first; ++i) out += (i ? ", '" : "'") + classes[i] + "'";
    out += "],\n";
    open("envString", "The page's facts (vk_env_string, vk_env_number).");
    VELKOR_WIRE_ENV_STRINGS(CODE)
    close();
    open("envNumber", "");
    VELKOR_WIRE_ENV_NUMBERS(CODE)
    close();
    open("touch", "Touch phases (_vk_touch).");
    VELKOR_WIRE_TOUCH_PHASES(CODE)
    close();
    open("motion", "Where a motion reading comes from (_vk_motion).");
    VELKOR_WIRE_MOTION_SOURCES(CODE)
    close();
    open("orientation", "Where a heading comes from (_vk_orientation).");
    VELKOR_WIRE_ORIENTATION_SOURCES(CODE)
    close();
    open("lifecycle", "The page's lifecycle (_vk_lifecycle).");
    VELKOR_WIRE_LIFECYCLE_EVENTS(CODE)
    close();
    open("sound", "Sounds played as vibrations (vk_vibrate).");
    VELKOR_WIRE_SOUNDS(CODE)
    close();
    open("role", "Accessibility roles, as a view's `role`.");
    VELKOR_WIRE_ROLES(CODE)
    close();
    open("access", "What a key does to the focused control (_vk_accessibility).");
    VELKOR_WIRE_ACCESS_ACTIONS(CODE)
    close();
    open("checkAnswer", "The pre-show check's answers (_vk_check_facts): a yes-no fact,");
    VELKOR_WIRE_CHECK_ANSWERS(CODE)
    close();
    open("checkMotion", "the motion permission.");
    VELKOR_WIRE_CHECK_MOTION(CODE)
    close();
    // Closes $VKW, then the library object, and registers it with emscripten.
    out += "  },\n};\n\nmergeInto(LibraryManager.library, Library_wire);\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
