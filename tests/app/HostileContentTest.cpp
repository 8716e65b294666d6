// A small guide spoilt one file at a time, as a careless or hostile author could: the real app
// must still answer, say in one log line which file it would not take, and `guide check` must
// report that file at its own path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FileContents.h"

namespace fs = std::filesystem;
using guide::testing::fileContents;

namespace {

// The unspoilt fixture. Each Guide works on a copy of it.
const fs::path kBase = fs::path(GUIDE_SOURCE_DIR) / "tests/fixtures/app/hostile";

// PNG stores its integers with the highest byte first: 60000 is 0xEA60 and becomes the bytes 00 00
// EA 60. The result is always four bytes long, zeros included.
std::string bigEndian(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
  // The checksum covers the type and the data, while the length field counts the data alone. A
  // chunk without data therefore has length 0 and takes 12 bytes.
  const std::string typed = type + data;
  const auto crc = ::crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(static_cast<std::uint32_t>(crc));
}

// A well-formed PNG of one grey level, one bit a pixel, compressed row by row, so that even
// 20000 x 20000 pixels cost a few megabytes to make.
std::string png(std::uint32_t width, std::uint32_t height, bool realData) {
  std::string out("\x89PNG\r\n\x1A\n", 8);
  // The explicit length of 5 is needed because the literal contains zero bytes, at the first of
  // which a plain conversion to std::string would stop.
  out += pngChunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x01\x00\x00\x00\x00", 5));
  std::string compressed;
  // Without real data only the header makes the claim, and the body cannot be decompressed. A
  // reader has to judge the declared size before it turns to the pixels.
  if (realData) {
    z_stream z{};
    deflateInit(&z, 9);
    // One bit a pixel, rounded up to whole bytes, plus the filter byte that starts each PNG row: a
    // width of 20000 gives 2500 + 1 = 2501 bytes. The row is never changed, so one buffer serves
    // for the whole picture.
    std::string row((width + 7) / 8 + 1, '\0');
    std::string buffer(1 << 16, '\0');
    // Runs one round more than there are rows. The extra round gives no input and asks for
    // Z_FINISH, which writes out what deflate still holds and ends the stream.
    for (std::uint32_t y = 0; y <= height; ++y) {
      const bool last = y == height;
      z.next_in = reinterpret_cast<Bytef*>(row.data());
      z.avail_in = last ? 0 : static_cast<uInt>(row.size());
      // A completely filled buffer may mean that more output is waiting, so deflate is called
      // again until it leaves room.
      do {
        z.next_out = reinterpret_cast<Bytef*>(buffer.data());
        z.avail_out = static_cast<uInt>(buffer.size());
        deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
        // avail_out is what was left unused, so the difference is what this call produced.
        compressed.append(buffer.data(), buffer.size() - z.avail_out);
      } while (z.avail_out == 0);
    }
    deflateEnd(&z);
  } else {
    compressed = "not much of a picture";
  }
  return out + pngChunk("IDAT", compressed) + pngChunk("IEND", "");
}

void write(const fs::path& file, const std::string& bytes) {
  // Removing the old entry makes the bytes go into a new regular file. Opening an existing link
  // would write to its target, and opening a FIFO would wait for a reader.
  fs::remove(file);
  std::ofstream(file, std::ios::binary) << bytes;
}

void fifo(const fs::path& file) {
  fs::remove(file);
  // ASSERT_EQ returns from the enclosing function without a value, so this helper has to return
  // void.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << file;
}

void link(const fs::path& file, const fs::path& to) {
  fs::remove(file);
  // create_symlink takes the target first, the opposite order to this helper's.
  fs::create_symlink(to, file);
}

// The document with an element put in just before its body.
void beforeBody(const fs::path& file, const std::string& element) {
  std::string text = fileContents(file);
  // If the document has no <body>, find returns npos and insert throws, so a changed fixture does
  // not go unnoticed.
  text.insert(text.find("<body>"), element);
  write(file, text);
}

// The JPEG with the height and width of its first frame replaced.
std::string jpegClaiming(std::string jpeg, int width, int height) {
  // Starts behind the two-byte start-of-image marker. The bound keeps the furthest byte written, i
  // + 8, inside the string.
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
    // 0xC0 begins a baseline frame and 0xC2 a progressive one. Two length bytes and one precision
    // byte follow the marker, so the height is at i + 5 and the width at i + 7, high byte first.
    // If neither marker is found, the picture is returned unchanged.
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
      jpeg[i + 5] = static_cast<char>(height >> 8);
      jpeg[i + 6] = static_cast<char>(height & 255);
      jpeg[i + 7] = static_cast<char>(width >> 8);
      jpeg[i + 8] = static_cast<char>(width & 255);
      break;
    }
  }
  return jpeg;
}

// Every element is closed, so depth is the only thing wrong with the document. At 100000 levels it
// is about 1.3 MB, far smaller than the document used for the size case.
std::string nested(std::size_t depth) {
  std::string out = "<scene><body>";
  for (std::size_t i = 0; i < depth; ++i) out += "<deep>";
  for (std::size_t i = 0; i < depth; ++i) out += "</deep>";
  return out + "</body></scene>";
}

// The guide, spoilt, in a folder of its own; a second folder stands for the world outside it.
struct Guide {
  fs::path root;
  fs::path dir;
  fs::path outside;
  Guide() {
    // mkdtemp replaces the X's in place with a unique ending, so it needs a buffer it can write
    // to.
    std::string pattern = (fs::temp_directory_path() / "guide-hostile-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    dir = root / "guide";
    outside = root / "outside";
    fs::copy(kBase, dir, fs::copy_options::recursive);
    fs::create_directories(outside);
    // The document is well-formed, so following a link to it would raise no reading error. Only a
    // check of where the link leads can produce the message the test expects.
    write(outside / "secret.xml", "<scene><body/></scene>");
  }
  ~Guide() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do. It removes links themselves and not what they point to.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path operator/(const std::string& relative) const { return dir / relative; }
};

// The status stays -1 unless the command was started and exited normally.
struct GuideRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the real executable with a time limit; sanitizer reports go to err.
GuideRun runGuide(const Guide& guide, const std::string& arguments, const std::string& input) {
  // Both files lie beside the guide's folder and not in it, so `guide check` does not meet them as
  // content.
  const fs::path script = guide.root / "script", errors = guide.root / "stderr";
  write(script, input);
  // The sanitizer's leak check trips over the GL driver's thread-local storage at exit.
  const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:intercept_tls_get_addr=0\" timeout 120 " +
                              std::string(GUIDE_EXECUTABLE) + " " + arguments + " < " + script.string() + " 2> " +
                              errors.string();
  // Only standard output comes through the pipe; errors go to a file, so sanitizer reports cannot
  // mix with the answers. The time limit turns a program stuck on a FIFO or an endless device into
  // a failed test.
  GuideRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  // The pipe is read to its end before pclose, which waits for the child: a child blocked on a
  // full pipe would never finish.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = fileContents(errors);
  return run;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A newline at the end of the text adds no empty line, so the last element is the last answer.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of the driver's answer to `log`: {"log": ["...", "..."]}, each line a JSON string.
std::vector<std::string> logLines(const std::string& answer) {
  std::vector<std::string> lines;
  // Scans the answer one character at a time and collects what stands between quotes, skipping the
  // punctuation outside. After a backslash the next character is taken as it is, so \" gives a
  // quote without ending the string.
  bool inString = false, escaped = false;
  std::string current;
  for (const char c : answer) {
    if (!inString) {
      if (c == '"') inString = true;
      continue;
    }
    if (escaped) {
      current += c;
      escaped = false;
    } else if (c == '\\') {
      escaped = true;
    } else if (c == '"') {
      inString = false;
      // The object's key arrives as a string like the entries and is left out here.
      if (current != "log") lines.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  return lines;
}

// One way to spoil the guide, with the words the app's log and the check have to use about it. The
// preferences member comes last with a default, so that rows about guide content can leave it out.
struct HostileCase {
  const char* name;
  std::function<void(const Guide&)> spoil;
  const char* steps;        // driver commands that bring up what uses the file
  const char* logNames;     // the log line names the file with this
  const char* logSays;      // and says this
  const char* checkAt;      // the check reports at this path ("" when the check does not read it)
  const char* checkSays;
  const char* preferences = nullptr;  // the preference file, relative to the guide's folder
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& out, const HostileCase& c) { return out << c.name; }

// Each opens the screen that uses the spoilt file. Rows with empty steps spoil something that is
// already needed at the start.
const char* const kOpenPlace = "tap Tile#0\n";
const char* const kOpenPhotos = "tap Tile#1\n";
const char* const kOpenStory = "tap header/1\n";

const HostileCase kCases[] = {
    // Pictures: lying and truncated headers, and files that are no pictures at all.
    {"a PNG header claiming 60000x60000", [](const Guide& g) { write(g / "Pictures/tile.png", png(60000, 60000, false)); },
     "", "Pictures/tile", "declares 60000x60000 pixels", "Pictures/tile.png", "declares 60000x60000 pixels"},
    {"a valid PNG of 20000x20000", [](const Guide& g) { write(g / "Pictures/tile.png", png(20000, 20000, true)); },
     "", "Pictures/tile", "declares 20000x20000 pixels", "Pictures/tile.png", "declares 20000x20000 pixels"},
    {"a JPEG whose frame claims 60000x60000",
     [](const Guide& g) { write(g / "Pictures/photo.jpg", jpegClaiming(fileContents(g / "Pictures/photo.jpg"), 60000, 60000)); },
     kOpenPlace, "Pictures/photo", "declares 60000x60000 pixels", "Pictures/photo.jpg", "declares 60000x60000"},
    {"a truncated JPEG",
     [](const Guide& g) {
       // The first half still begins like a JPEG, so the expected complaint is that the picture is
       // cut short, not that it is no picture.
       const std::string jpeg = fileContents(g / "Pictures/photo.jpg");
       write(g / "Pictures/photo.jpg", jpeg.substr(0, jpeg.size() / 2));
     },
     kOpenPlace, "Pictures/photo", "is cut short", "Pictures/photo.jpg", "is cut short"},
    {"a truncated PNG",
     [](const Guide& g) {
       // The closing IEND chunk takes 12 bytes, so cutting 20 removes it and the 8 bytes before
       // it.
       const std::string picture = fileContents(g / "Pictures/tile.png");
       write(g / "Pictures/tile.png", picture.substr(0, picture.size() - 20));
     },
     "", "Pictures/tile", "is cut short", "Pictures/tile.png", "is cut short"},
    {"a text file renamed as a picture",
     [](const Guide& g) { write(g / "Pictures/tile.png", "<html><body>not a picture</body></html>\n"); }, "",
     "Pictures/tile", "is not a PNG, JPEG or WebP picture", "Pictures/tile.png", "is not a PNG, JPEG or WebP picture"},
    {"a picture of 0 bytes", [](const Guide& g) { write(g / "Pictures/tile.png", ""); }, "", "Pictures/tile",
     "is not a PNG, JPEG or WebP picture", "Pictures/tile.png", "is not a PNG, JPEG or WebP picture"},
    {"a FIFO as a picture", [](const Guide& g) { fifo(g / "Pictures/photo.jpg"); }, kOpenPlace, "Pictures/photo",
     "is a FIFO, not a regular file", "Pictures/photo.jpg", "is a FIFO, not a regular file"},
    {"a picture linked to a device", [](const Guide& g) { link(g / "Pictures/tile.png", "/dev/zero"); }, "",
     "Pictures/tile", "is a character device, not a regular file", "Pictures/tile.png", "is a character device"},
    {"a picture linked out of the guide",
     [](const Guide& g) {
       // The target is a readable picture, which leaves its place outside the guide as the only
       // reason to refuse it.
       fs::copy_file(g / "Pictures/tile.png", g.outside / "tile.png");
       link(g / "Pictures/tile.png", g.outside / "tile.png");
     },
     "", "Pictures/tile", "is a link that leads out of", "Pictures/tile.png", "is a link that leads out of"},
    // Documents.
    {"a document of 0 bytes", [](const Guide& g) { write(g / "data/en/place.xml", ""); }, kOpenPlace, "data/en/place",
     "no element found", "data/en/place.xml", "no element found"},
    {"a document nested 100000 deep", [](const Guide& g) { write(g / "data/en/place.xml", nested(100000)); }, kOpenPlace,
     "data/en/place", "elements nest deeper than 64 levels", "data/en/place.xml", "elements nest deeper than 64 levels"},
    {"a huge document",
     [](const Guide& g) {
       // With the tags the text is 17,000,041 bytes, which the message gives as 17.0 MB, counting
       // a megabyte as a million bytes.
       write(g / "data/en/place.xml", "<scene><body><text>" + std::string(17'000'000, 'x') + "</text></body></scene>");
     },
     kOpenPlace, "data/en/place", "the document is 17.0 MB", "data/en/place.xml", "the document is 17.0 MB"},
    {"a document in invalid UTF-8",
     [](const Guide& g) {
       std::string text = fileContents(g / "data/en/place.xml");
       // 0xC3 announces a two-byte UTF-8 character, but 0x28 cannot continue one. The literal is
       // split before "ce" because c and e are hex digits and would be read as part of the \x28
       // escape.
       text.replace(text.find("Place"), 5, "Pl\xC3\x28" "ce");
       write(g / "data/en/place.xml", text);
     },
     kOpenPlace, "data/en/place", "not well-formed", "data/en/place.xml", "not well-formed"},
    {"a FIFO as a document", [](const Guide& g) { fifo(g / "data/en/place.xml"); }, kOpenPlace, "data/en/place.xml",
     "is a FIFO, not a regular file", "data/en/place.xml", "is a FIFO, not a regular file"},
    {"a document linked to a device", [](const Guide& g) { link(g / "data/en/place.xml", "/dev/zero"); }, kOpenPlace,
     "data/en/place.xml", "is a character device", "data/en/place.xml", "is a character device"},
    {"a document linked out of the guide", [](const Guide& g) { link(g / "data/en/place.xml", g.outside / "secret.xml"); },
     kOpenPlace, "data/en/place.xml", "is a link that leads out of", "data/en/place.xml", "is a link that leads out of"},
    {"unreadable settings", [](const Guide& g) { write(g / "data/settings.xml", "<settings><theme>"); }, "",
     "data/settings", "no element found", "data/settings.xml", "no element found"},
    {"a FIFO as the settings", [](const Guide& g) { fifo(g / "data/settings.xml"); }, "", "data/settings.xml",
     "is a FIFO, not a regular file", "data/settings.xml", "is a FIFO, not a regular file"},
    {"a gallery zooming without end", [](const Guide& g) { beforeBody(g / "data/en/photos.xml", "<maxZoom>INF</maxZoom>"); },
     kOpenPhotos, "maxZoom of data/en/photos", "inf is not a zoom limit", "data/en/photos.xml",
     "\"maxZoom\" inf is not a zoom limit"},
    {"a gallery zooming below nothing", [](const Guide& g) { beforeBody(g / "data/en/photos.xml", "<minZoom>-1</minZoom>"); },
     kOpenPhotos, "minZoom of data/en/photos", "-1 is not a zoom limit", "data/en/photos.xml",
     "\"minZoom\" -1 is not a zoom limit"},
    // Templates and stages the content folder lays over the app's own.
    {"a tile template that does not read",
     [](const Guide& g) {
       fs::create_directories(g / "Prefabs");
       // The misspelt component name is intended: the log and the check both have to quote it.
       write(g / "Prefabs/Tile.template", "<template><object name=\"Tile\"><Buttton/></object></template>");
     },
     "", "Prefabs/Tile.template", "Buttton", "Prefabs/Tile.template", "Buttton"},
    {"a tile template without its picture",
     [](const Guide& g) {
       fs::create_directories(g / "Prefabs");
       // Children count from 0, and Caption is the only child object, so child 1 is missing. Image
       // and Button are components of the tile itself and do not count.
       write(g / "Prefabs/Tile.template",
             "<template><object name=\"Tile\" size=\"200 200\"><Image/><Button/>"
             "<object name=\"Caption\"><Text/></object></object></template>");
     },
     "", "Prefabs/Tile.template", "has no child 1: the app puts the picture there", "Prefabs/Tile.template",
     "has no child 1"},
    {"a paragraph template nested 200 deep",
     [](const Guide& g) {
       fs::create_directories(g / "Prefabs");
       std::string text = "<template><object name=\"paragraph\">";
       // Far above the limit of 64 levels in the expected message, and all objects are closed, so
       // the nesting is the only reason to refuse it.
       for (int i = 0; i < 200; ++i) text += "<object name=\"deep\">";
       for (int i = 0; i < 200; ++i) text += "</object>";
       write(g / "Prefabs/paragraph.template", text + "</object></template>");
     },
     kOpenStory, "Prefabs/paragraph.template", "nest deeper than 64 levels", "Prefabs/paragraph.template",
     "nest deeper than 64 levels"},
    {"a FIFO as a tile template",
     [](const Guide& g) {
       fs::create_directories(g / "Prefabs");
       fifo(g / "Prefabs/Tile.template");
     },
     "", "Prefabs/Tile.template", "is a FIFO, not a regular file", "Prefabs/Tile.template", "is a FIFO"},
    // Preferences: no content of the guide, so no finding.
    {"a FIFO as the preferences", [](const Guide& g) { fifo(g / "preferences"); }, "", "preferences",
     "are a FIFO, not a regular file; preferences are kept in memory only", "", "", "preferences"},
    {"preferences linked to a device", [](const Guide& g) { link(g / "preferences", "/dev/zero"); }, "",
     "/dev/zero", "a character device, not a regular file", "", "", "preferences"},
};

class HostileContent : public ::testing::TestWithParam<HostileCase> {};

// Runs each case through the real program twice, first driving the app and then checking the
// folder, and expects one log line and one reported error for the spoilt file.
TEST_P(HostileContent, TheAppAnswersAndNamesTheFileAndTheCheckReportsIt) {
  const HostileCase& c = GetParam();
  Guide guide;
  c.spoil(guide);
  // Unless the case spoils the preferences, they are kept beside the guide's folder, so the app's
  // own writing does not alter the content that is checked later.
  const std::string prefs = (c.preferences != nullptr ? guide / c.preferences : guide.root / "prefs").string();
  const GuideRun app = runGuide(guide, "drive --size 360x640 --content " + guide.dir.string() + " --prefs " + prefs,
                           std::string(c.steps) + "state\nlog\n");
  // The two texts catch different reports: "Sanitizer" appears in the address sanitizer's,
  // "runtime error" in those on undefined behaviour.
  EXPECT_EQ(app.err.find("Sanitizer"), std::string::npos) << app.err;
  EXPECT_EQ(app.err.find("runtime error"), std::string::npos) << app.err;
  const auto answers = linesOf(app.out);
  // Has to stop the test when it fails, because the next lines read the last two answers, those to
  // `state` and `log`.
  ASSERT_GE(answers.size(), 2u) << "the app did not answer (status " << app.status << ")\n" << app.out << app.err;
  EXPECT_TRUE(answers[answers.size() - 2].starts_with("{\"stage\": ")) << answers[answers.size() - 2];
  int naming = 0;
  std::string all;
  for (const std::string& line : logLines(answers.back())) {
    all += line + "\n";
    // Both texts have to be in the same line, so a complaint about one file cannot pass for a
    // complaint about another.
    if (line.find(c.logNames) != std::string::npos && line.find(c.logSays) != std::string::npos) ++naming;
  }
  // Exactly one: none means that the file was not named, and more mean that the same complaint was
  // repeated.
  EXPECT_EQ(naming, 1) << "one line naming " << c.logNames << " and saying " << c.logSays << "\nlog:\n" << all;

  // The preference cases end here, as the check does not read that file.
  if (*c.checkAt == '\0') return;
  const GuideRun check = runGuide(guide, "check " + guide.dir.string(), "");
  // Status 1 means that the check finished and found errors. A run stopped by the time limit would
  // end with another status.
  EXPECT_EQ(check.status, 1) << check.out << check.err;
  EXPECT_EQ(check.err.find("Sanitizer"), std::string::npos) << check.err;
  int reported = 0;
  for (const std::string& line : linesOf(check.out))
    if (line.starts_with(std::string(c.checkAt) + ":") && line.find("error: ") != std::string::npos &&
        line.find(c.checkSays) != std::string::npos)
      ++reported;
  // A line counts only if it begins with the path and a colon, so a mention of the file in a
  // message about another one is not enough.
  EXPECT_EQ(reported, 1) << "an error at " << c.checkAt << " saying " << c.checkSays << "\n" << check.out;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileContent, ::testing::ValuesIn(kCases));

// Shows that the fixture has no findings of its own, so an error reported for a spoilt copy comes
// from the spoiling.
TEST(HostileContentGuide, IsCleanBeforeItIsSpoilt) {
  Guide guide;
  const GuideRun check = runGuide(guide, "check " + guide.dir.string(), "");
  EXPECT_EQ(check.out, "0 errors, 0 warnings\n");
  EXPECT_EQ(check.status, 0);
}

}  // namespace
