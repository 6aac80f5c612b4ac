#include "platform/web/wire_protocol.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The page's constants are written from the protocol's lists by the web build; what can still go
// wrong is the page naming a constant that does not exist (a typo, or a name the header dropped
// or renamed): VKW.view.clip is undefined in the page, and the view silently never clips. These
// tests read the page's library files and hold every name they use to the header's lists.

namespace platform::web {
namespace {

namespace fs = std::filesystem;

using Names = std::map<std::string, std::set<std::string>>;  // group -> names, as in VKW

Names protocolNames() {
    Names n;
#define NAME(name, ...) #name,
    n["view"] = {VELKOR_WIRE_VIEW_KEYS(NAME)};
    n["layer"] = {VELKOR_WIRE_LAYER_KEYS(NAME)};
    n["animation"] = {VELKOR_WIRE_ANIMATION_KEYS(NAME) VELKOR_WIRE_ANIMATION_LAYERS(NAME)};
    n["property"] = {VELKOR_WIRE_PROPERTIES(NAME)};
    n["contentMode"] = {VELKOR_WIRE_CONTENT_MODES(NAME)};
    n["corner"] = {VELKOR_WIRE_CORNERS(NAME)};
    n["alignment"] = {VELKOR_WIRE_ALIGNMENTS(NAME)};
    n["lineCap"] = {VELKOR_WIRE_LINE_CAPS(NAME)};
    n["option"] = {VELKOR_WIRE_OPTIONS(NAME)};
    n["transition"] = {VELKOR_WIRE_TRANSITION_KEYS(NAME) VELKOR_WIRE_TRANSITIONS(NAME)};
    n["kind"] = {VELKOR_WIRE_VIEW_KINDS(NAME)};
    n["envString"] = {VELKOR_WIRE_ENV_STRINGS(NAME)};
    n["envNumber"] = {VELKOR_WIRE_ENV_NUMBERS(NAME)};
    n["touch"] = {VELKOR_WIRE_TOUCH_PHASES(NAME)};
    n["motion"] = {VELKOR_WIRE_MOTION_SOURCES(NAME)};
    n["orientation"] = {VELKOR_WIRE_ORIENTATION_SOURCES(NAME)};
    n["lifecycle"] = {VELKOR_WIRE_LIFECYCLE_EVENTS(NAME)};
    n["sound"] = {VELKOR_WIRE_SOUNDS(NAME)};
    n["role"] = {VELKOR_WIRE_ROLES(NAME)};
    n["access"] = {VELKOR_WIRE_ACCESS_ACTIONS(NAME)};
    n["checkAnswer"] = {VELKOR_WIRE_CHECK_ANSWERS(NAME)};
    n["checkMotion"] = {VELKOR_WIRE_CHECK_MOTION(NAME)};
#undef NAME
    n["kindClass"] = {};  // an array, indexed by code
    return n;
}

std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every use of a protocol name in `source`: VKW.group.name, VKW.group[...] (a whole group), and
// ALIAS.name where the source says `ALIAS = VKW.group`. Returns "what: why" for each that the
// protocol does not have.
std::vector<std::string> unknownNames(const std::string& source, const Names& names) {
    std::vector<std::string> bad;
    std::map<std::string, std::string> aliases;  // alias -> group
    const std::regex alias(R"(\b([A-Za-z_]\w*)\s*=\s*VKW\.(\w+)\b(?!\s*[.\[]))");
    for (std::sregex_iterator it(source.begin(), source.end(), alias), end; it != end; ++it) {
        aliases[(*it)[1]] = (*it)[2];
        if (!names.count((*it)[2])) bad.push_back("VKW." + (*it)[2].str() + ": no such group");
    }
    const std::regex direct(R"(\bVKW\.(\w+)(?:\.(\w+))?)");
    for (std::sregex_iterator it(source.begin(), source.end(), direct), end; it != end; ++it) {
        const std::string group = (*it)[1];
        const auto g = names.find(group);
        if (g == names.end()) {
            bad.push_back("VKW." + group + ": no such group");
        } else if ((*it)[2].matched && !g->second.count((*it)[2])) {
            bad.push_back("VKW." + group + "." + (*it)[2].str() + ": no such name");
        }
    }
    for (const auto& [name, group] : aliases) {
        const auto g = names.find(group);
        if (g == names.end()) continue;
        const std::regex use("(^|[^\\w.])" + name + R"(\.(\w+))");
        for (std::sregex_iterator it(source.begin(), source.end(), use), end; it != end; ++it) {
            if (!g->second.count((*it)[2]))
                bad.push_back(name + "." + (*it)[2].str() + " (VKW." + group + "): no such name");
        }
    }
    std::set<std::string> once;  // an unknown group is found both as an alias and as a use
    std::erase_if(bad, [&](const std::string& b) { return !once.insert(b).second; });
    return bad;
}

std::vector<fs::path> libraryFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(VELKOR_SOURCE_DIR) / "web" / "library")) {
        if (e.path().extension() == ".js") files.push_back(e.path());
    }
    return files;
}

TEST(WireProtocol, ThePageUsesOnlyNamesTheProtocolHas) {
    const Names names = protocolNames();
    const auto files = libraryFiles();
    ASSERT_FALSE(files.empty());
    bool usesProtocol = false;
    for (const auto& f : files) {
        const std::string source = read(f);
        usesProtocol = usesProtocol || source.find("VKW.") != std::string::npos;
        for (const auto& bad : unknownNames(source, names))
            ADD_FAILURE() << f.filename().string() << ": " << bad;
    }
    EXPECT_TRUE(usesProtocol) << "the page names no protocol constant: the check would check nothing";
}

TEST(WireProtocol, TheCheckFindsMisspelledAndUnknownNames) {
    // The reading above, on planted faults: each source must be refused for the reason given.
    const Names names = protocolNames();
    const struct {
        const char* source;
        const char* finding;
    } cases[] = {
        {"if (s[VKW.view.clip]) x();", "VKW.view.clip: no such name"},
        {"var V = VKW.view;\nst.opacity = s[V.alpha] + s[V.opacity];", "V.opacity (VKW.view): no such name"},
        {"var K = VKW.kinds;", "VKW.kinds: no such group"},
        {"_vk_touch(VKW.touch.Down, 0, 0);", "VKW.touch.Down: no such name"},
        {"var A = VKW.animation, P = VKW.property;\nswitch (a[A.property]) { case P.bg: }",
         "P.bg (VKW.property): no such name"},
    };
    for (const auto& c : cases) {
        const auto bad = unknownNames(c.source, names);
        ASSERT_EQ(bad.size(), 1u) << c.source;
        EXPECT_EQ(bad[0], c.finding);
    }
    // Names the protocol has, through every form, pass; so do look-alikes that are not aliases.
    EXPECT_TRUE(unknownNames("var V = VKW.view, K = VKW.kind;\nif (s[V.clips] && s[V.kind] === K.Label) "
                             "el.className = VKW.kindClass[k]; o.V.nothing = e.K.none;",
                             names)
                    .empty());
}

TEST(WireProtocol, KeysAndCodesAreDistinctWithinWhatTheyName) {
    // Two fields of one message under one key would overwrite each other on the way; two kinds
    // under one code would draw one as the other.
    const auto distinct = [](const char* what, std::vector<std::string> values) {
        std::set<std::string> seen;
        for (const auto& v : values) EXPECT_TRUE(seen.insert(v).second) << what << ": " << v << " twice";
    };
#define VALUE(name, value, ...) std::string(value),
#define CODE(name, value, ...) std::to_string(value),
    distinct("view keys", {VELKOR_WIRE_VIEW_KEYS(VALUE)});
    distinct("layer keys", {VELKOR_WIRE_LAYER_KEYS(VALUE)});
    distinct("animation keys", {VELKOR_WIRE_ANIMATION_KEYS(VALUE)});
    distinct("properties", {VELKOR_WIRE_PROPERTIES(VALUE)});
    distinct("transition keys", {VELKOR_WIRE_TRANSITION_KEYS(VALUE)});
    distinct("transitions", {VELKOR_WIRE_TRANSITIONS(VALUE)});
    distinct("view kinds", {VELKOR_WIRE_VIEW_KINDS(CODE)});
    distinct("touch phases", {VELKOR_WIRE_TOUCH_PHASES(CODE)});
    distinct("orientation sources", {VELKOR_WIRE_ORIENTATION_SOURCES(CODE)});
    distinct("lifecycle events", {VELKOR_WIRE_LIFECYCLE_EVENTS(CODE)});
    distinct("check answers", {VELKOR_WIRE_CHECK_ANSWERS(CODE)});
    distinct("check motion", {VELKOR_WIRE_CHECK_MOTION(CODE)});
#undef VALUE
#undef CODE
#define CLASS(name, value, cssClass) std::string(cssClass),
    std::vector<std::string> classes = {VELKOR_WIRE_VIEW_KINDS(CLASS)};
#undef CLASS
    classes.erase(classes.begin());  // the plain view has none
    distinct("kind classes", classes);
}

TEST(WireProtocol, EveryViewKindHasItsOwnCode) {
    // The toolkit's kinds mapped by name: a kind missing from the list fails the build (-Wswitch);
    // this catches one mapped onto another's code.
#define KIND(kind, Class) ViewKind::kind,
    const ViewKind kinds[] = {VELKOR_VIEW_KINDS(KIND)};
#undef KIND
    std::set<int> codes;
    for (ViewKind k : kinds) EXPECT_TRUE(codes.insert(wire::viewKindCode(k)).second) << static_cast<int>(k);
    EXPECT_EQ(wire::viewKindCode(ViewKind::Label), wire::kLabel);
    EXPECT_EQ(wire::viewKindCode(ViewKind::Window), wire::kWindow);
}

}  // namespace
}  // namespace platform::web
