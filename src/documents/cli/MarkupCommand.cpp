/*
 * Reads the whole input into memory, converts it in one call and writes the result.
 */
#include "documents/cli/MarkupCommand.h"

#include "documents/helpers/BBCodeHelper.h"

#include <sstream>
#include <string>

namespace Assets::Scripts::Cli {

int runMarkupCommand(std::istream& in, std::ostream& out) {
    std::ostringstream content;
    // Inserting an empty stream buffer would set content's fail bit, so empty input skips the
    // copy.
    if (in.peek() != std::char_traits<char>::eof()) {
        content << in.rdbuf();
    }
    if (in.bad()) return 1;
    const std::string converted = Helpers::BBCodeHelper::Convert(content.view());
    out.write(converted.data(), static_cast<std::streamsize>(converted.size()));
    out.flush();
    return out ? 0 : 1;
}

}  // namespace Assets::Scripts::Cli
