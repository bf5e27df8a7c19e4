// The pictures of the help: the page of every window shows that window near
// its top, and every picture a page shows is a PNG file of the help's, shown
// at its own size with a text for those who cannot see it, listed in the
// project file and so compiled into help.chm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace kestrane::test {
namespace {

const std::filesystem::path kHelp = KESTRANE_HELP_DIR;

struct HelpPage {
    const char* name;    // the page's file name without .html
    const char* picture; // its window's picture, or nullptr for a page of no window
};

void PrintTo(const HelpPage& row, std::ostream* out)
{
    *out << row.name << ".html";
}

const HelpPage kPages[] = {
    {"index", nullptr},
    {"notations", nullptr},
    {"windows", nullptr},
    {"separator", nullptr},
    {"keyboard", nullptr},
    {"commandline", nullptr},
    {"oddsconv", "images/oddsconv.png"},
    {"oddsinverter", "images/oddsinverter.png"},
    {"arbcalc", "images/arbcalc.png"},
    {"perccalc", "images/perccalc.png"},
    {"parlcalc", "images/parlcalc.png"},
    {"oddscalc", "images/oddscalc.png"},
    {"betsettler", "images/betsettler.png"},
    {"fairodds", "images/fairodds.png"},
    {"layhedge", "images/layhedge.png"},
    {"matchodds", "images/matchodds.png"},
    {"betledger", "images/betledger.png"},
};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of the project file's [FILES] section: what chmcmd compiles in.
std::vector<std::string> ProjectFiles()
{
    std::istringstream project(ReadFile(kHelp / "kestrane.hhp"));
    std::vector<std::string> files;
    bool inFiles = false;
    for (std::string line; std::getline(project, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('['))
            inFiles = line == "[FILES]";
        else if (inFiles && !line.empty())
            files.push_back(line);
    }
    return files;
}

bool Listed(const std::vector<std::string>& files, const std::string& file)
{
    return std::ranges::find(files, file) != files.end();
}

struct Image {
    std::string source, alt, width, height;
    std::size_t offset; // where the tag starts in the page
};

// The value of attribute `name` in a tag, or "" where the tag has none.
std::string Attribute(const std::string& tag, const char* name)
{
    const std::string start = std::string(" ") + name + "=\"";
    const std::size_t at = tag.find(start);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + start.size();
    const std::size_t end = tag.find('"', from);
    return end == std::string::npos ? std::string() : tag.substr(from, end - from);
}

// Every <img ...> tag of the page, in order. Searched for plainly: the
// sanitizer build's g++ warns inside std::regex.
std::vector<Image> Images(const std::string& page)
{
    std::vector<Image> images;
    for (std::size_t at = page.find("<img"); at != std::string::npos; at = page.find("<img", at + 1)) {
        const std::size_t after = at + 4;
        if (after < page.size() && (std::isalnum(static_cast<unsigned char>(page[after])) || page[after] == '_'))
            continue; // another tag whose name starts with img
        const std::size_t end = page.find('>', after);
        if (end == std::string::npos)
            break;
        const std::string text = page.substr(at, end + 1 - at);
        images.push_back({Attribute(text, "src"), Attribute(text, "alt"), Attribute(text, "width"),
                          Attribute(text, "height"), at});
    }
    return images;
}

// Width and height from a PNG file's header chunk, which follows the 8-byte
// signature and the chunk's length and type; empty for a file that is no PNG.
std::vector<std::string> PngSize(const std::filesystem::path& path)
{
    const std::string data = ReadFile(path);
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return {};
    std::vector<std::string> size;
    for (std::size_t at : {16, 20}) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(data[at + i]);
        size.push_back(std::to_string(value));
    }
    return size;
}

class HelpPictures : public testing::TestWithParam<HelpPage> {};

TEST_P(HelpPictures, ShownAtTheirSizeAndCompiledIn)
{
    const HelpPage& row = GetParam();
    const std::string page = ReadFile(kHelp / (std::string(row.name) + ".html"));
    const std::vector<std::string> project = ProjectFiles();
    // help.chm's directory names each file it holds, from the root: "/images/arbcalc.png".
    const std::string chm = ReadFile(KESTRANE_HELP_CHM);
    for (const Image& image : Images(page)) {
        SCOPED_TRACE(image.source);
        EXPECT_FALSE(image.alt.empty());
        const std::vector<std::string> size = PngSize(kHelp / image.source);
        ASSERT_EQ(size.size(), 2U) << "not a PNG file";
        EXPECT_EQ(image.width, size[0]) << "run scripts/helpimagesizes.py help/*.html";
        EXPECT_EQ(image.height, size[1]) << "run scripts/helpimagesizes.py help/*.html";
        EXPECT_TRUE(Listed(project, image.source)) << "not in the [FILES] of kestrane.hhp";
        EXPECT_NE(chm.find("/" + image.source), std::string::npos) << "not in help.chm";
    }
    if (row.picture) {
        const std::vector<Image> images = Images(page);
        const auto shown = std::ranges::find(images, std::string(row.picture), &Image::source);
        ASSERT_TRUE(shown != images.end()) << "the page does not show its window";
        EXPECT_LT(shown->offset, page.find("<h2>")) << "the window is shown below the page's first heading";
    }
}

INSTANTIATE_TEST_SUITE_P(HelpPages, HelpPictures, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<HelpPage>& info) { return std::string(info.param.name); });

// A page added to the help is added to the table above, with its window's picture if it has one.
TEST(HelpPictures, EveryPageOfTheProjectIsInTheTable)
{
    std::vector<std::string> pages;
    for (const std::string& file : ProjectFiles())
        if (file.ends_with(".html"))
            pages.push_back(file);
    std::vector<std::string> table;
    for (const HelpPage& row : kPages)
        table.push_back(std::string(row.name) + ".html");
    std::ranges::sort(pages);
    std::ranges::sort(table);
    EXPECT_EQ(pages, table);
}

} // namespace
} // namespace kestrane::test
