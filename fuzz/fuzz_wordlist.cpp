// Any bytes are a word list: splitting and decoding never fail, the entry
// count agrees with a plain reading of the line rules, and every entry reads.
#include "ProgramError.h"
#include "WordList.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The line rules, written as plainly as possible.
qsizetype referenceCount(const QByteArray &bytes)
{
    qsizetype count = 0;
    bool pending = false; // bytes since the last line end
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\0')
            break;
        if (c == '\r' || c == '\n') {
            ++count;
            pending = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            pending = true;
        }
    }
    return count + (pending ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const WordList list = WordList::fromBytes(bytes);
    qsizetype expected = referenceCount(bytes);
    // A leading byte-order mark of a UTF-8 file is no text; alone on its line it is no entry.
    if (list.encoding() == TextEncoding::Utf8 && bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray rest = bytes.mid(3);
        expected = referenceCount(rest);
    }
    if (list.count() != expected)
        std::abort();
    // The first and the last entries and a spread between them; entries at
    // block boundaries are checked one by one in the unit tests.
    for (qsizetype i = 0; i < list.count(); i += (i < 32 || i >= list.count() - 32) ? 1 : 97) {
        const QString entry = list.at(i);
        if (entry.size() > WordList::kMaxEntryLength || entry.contains(u'\r') || entry.contains(u'\n'))
            std::abort();
    }
    try {
        list.at(list.count());
        std::abort(); // one past the end must fail
    } catch (const ProgramError &) {
    }
    return 0;
}
