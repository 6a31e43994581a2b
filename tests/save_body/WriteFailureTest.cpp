// A body written to a stream that fails: whichever write fails first, the
// writer stops there and returns that field's code.
#include "BodyFixture.h"

#include <fcntl.h>
#include <io.h>

#include <vector>

namespace {

// A stream into a pipe whose reading end is closed: it takes the first `fits` bytes into its
// buffer, and the write that needs one byte more fails.
class FailingStream {
public:
    explicit FailingStream(size_t fits) : buffer(fits + 1) {
        int ends[2];
        if (_pipe(ends, 4096, _O_BINARY) != 0)
            return;
        _close(ends[0]);
        stream = _fdopen(ends[1], "wb");
        if (!stream) {
            _close(ends[1]);
            return;
        }
        // A stream buffer holds at least two bytes; below that nothing fits.
        if (fits < 2)
            setvbuf(stream, nullptr, _IONBF, 0);
        else
            setvbuf(stream, buffer.data(), _IOFBF, fits);
    }
    ~FailingStream() {
        if (stream)
            fclose(stream);
    }

    FILE* stream = nullptr;

private:
    std::vector<char> buffer;
    FailingStream(const FailingStream&) = delete;
    FailingStream& operator=(const FailingStream&) = delete;
};

} // namespace

class WriteFailureTest : public BodyFixture {};

TEST_F(WriteFailureTest, TheFirstFailingWriteGivesItsFieldsCode) {
    FillThirdLevel();
    const Layout layout = ExpectedBody();
    ASSERT_EQ(layout.bytes, WrittenBody());
    for (size_t fits = 0; fits < layout.bytes.size(); ++fits) {
        SCOPED_TRACE("a failure at byte " + std::to_string(fits));
        FailingStream file(fits);
        ASSERT_NE(nullptr, file.stream);
        ASSERT_EQ(layout.codes[fits], game->WriteSaveBody(file.stream));
    }
    FailingStream roomForAll(layout.bytes.size());
    EXPECT_EQ(0, game->WriteSaveBody(roomForAll.stream));
}
