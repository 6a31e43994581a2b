// Sounds, music, movies and animation blocks.
#include "EngineFixture.h"

TEST_F(EngineFixture, SoundsAreTrackedPerFile) {
    WriteSound("a.wav", 0.5);
    WriteSound("b.wav", 0.5);
    WriteSound("short.wav", 0.1);
    Start();
    const std::string a = folder + "\\a.wav", b = folder + "\\b.wav";
    EXPECT_FALSE(engine->PlaySoundFile((folder + "\\none.wav").c_str(), 1, 1, false, 0, 0));
    // rfind with position 0 matches only at the start of the line, so this is a prefix test and
    // whatever the engine adds after "skipped" is free to vary.
    EXPECT_EQ(LogLines().back().rfind("sound " + folder + "\\none.wav is missing, skipped", 0), 0u);
    EXPECT_TRUE(engine->PlaySoundFile(a.c_str(), 0.5f, 0, false, 0, 0));
    EXPECT_TRUE(engine->PlaySoundFile(b.c_str(), 1, 0, false, 0, 0));
    engine->StopSound((folder + "\\A.WAV").c_str()); // names compare ignoring case
    engine->StopSound(a.c_str());                    // no longer plays
    engine->StopAllSounds();
    // Four events for five calls that reach a sound: the second stop of a leaves no trace, and
    // StopAllSounds stops only b, the one still playing.
    EXPECT_EQ(Trace("sound "), (std::vector<std::string>{"sound play \"" + a + "\"", "sound play \"" + b + "\"",
                                                         "sound stop \"" + a + "\"", "sound stop \"" + b + "\""}));
    EXPECT_TRUE(engine->PlayMusic(a.c_str(), 1, 0, false, 0, 0));
    EXPECT_TRUE(engine->PlayMusic(b.c_str(), 1, 0, false, 0, 0));
    engine->StopMusic();
    engine->StopMusic();
    // Starting b while a plays stops a first, hence the "music stop" between the two plays. The
    // second StopMusic finds nothing to stop and traces nothing.
    EXPECT_EQ(Trace("music "), (std::vector<std::string>{"music play \"" + a + "\"", "music stop",
                                                         "music play \"" + b + "\"", "music stop"}));
    // A sound that has played to its end no longer plays: 100 ms, then 5 frames of 40 ms.
    int frames = 0;
    FrameHook() = [&](Engine* e) {
        if (++frames == 5)
            e->EndScript();
    };
    Run("[INIT]\nSOUND short.wav 1 1\nSOUND a.wav\n[END]\n");
    // After some 200 ms short.wav (100 ms) is over and a.wav (500 ms) is not, so only the latter
    // can still be stopped.
    engine->StopSound((folder + "\\short.wav").c_str());
    engine->StopSound(a.c_str());
    EXPECT_TRUE(Trace("sound stop \"" + folder + "\\short.wav").empty());
    // The trace spans the whole test: one stop of a comes from the direct calls above, the other
    // from the script's playback.
    EXPECT_EQ(Trace("sound stop \"" + a).size(), 2u);
}

TEST_F(EngineFixture, AMissingSoundOrPictureIsReportedAtEveryUseUntilItIsThere) {
    Start();
    const std::string wav = folder + "\\late.wav", tga = folder + "\\late.tga";
    // Two rounds, so that a failure remembered from the first would show as a missing report in
    // the second.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(engine->PlaySoundFile(wav.c_str(), 1, 1, false, 0, 0));
        EXPECT_FALSE(engine->LoadSprite("late", tga.c_str(), -1, -1, -1));
    }
    WriteSound("late.wav", 0.1);
    WritePicture("late.tga", 2, 2, 0xFF00FF00u);
    ASSERT_TRUE(AgeFile(wav));
    ASSERT_TRUE(AgeFile(tga));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(engine->PlaySoundFile(wav.c_str(), 1, 1, false, 0, 0));
        EXPECT_TRUE(engine->LoadSprite("late", tga.c_str(), -1, -1, -1));
    }
    // Spoilt after it played: read again, and refused.
    Write("late.wav", "RIFF....WAVE");
    EXPECT_FALSE(engine->PlaySoundFile(wav.c_str(), 1, 1, false, 0, 0));
    std::vector<std::string> reports;
    // Keeps the text before the first ": ", dropping the reason that follows it. A drive's colon
    // is followed by a backslash and does not cut the path, and a line without ": " stays whole
    // because find returns npos.
    for (const std::string& line : LogLines())
        if (line.find("late.") != std::string::npos)
            reports.push_back(line.substr(0, line.find(": ")));
    const std::string missing = "sound " + wav + " is missing, skipped";
    const std::string unreadable = "sprite picture " + tga + " cannot be read";
    // Two reports for each of the two failing rounds, none for the rounds that succeed, and one
    // for the spoilt file.
    EXPECT_EQ(reports, (std::vector<std::string>{missing, unreadable, missing, unreadable,
                                                 "sound " + wav + " cannot be played, skipped"}));
}

TEST_F(EngineFixture, MusicOutlivesStopAllSoundsAndAFileThatCannotPlay) {
    WriteSound("a.wav", 0.5);
    WriteSound("b.wav", 0.5);
    Start();
    EXPECT_TRUE(engine->PlayMusic((folder + "\\a.wav").c_str(), 1, 0, false, 0, 0));
    EXPECT_TRUE(engine->PlaySoundFile((folder + "\\b.wav").c_str(), 1, 0, false, 0, 0));
    engine->StopAllSounds();
    EXPECT_FALSE(engine->PlayMusic((folder + "\\none.wav").c_str(), 1, 0, false, 0, 0));
    engine->StopMusic();
    // The music still plays when StopMusic comes: its stop is traced there.
    std::vector<std::string> events;
    // The empty prefix selects every trace line, so the order of calls and their effects can be
    // compared.
    for (const std::string& line : Trace("")) {
        // Finds the end of the second word: 'music play "..."' gives "music play". A line with
        // fewer than two spaces gives npos and is kept whole.
        const size_t second = line.find(' ', line.find(' ') + 1);
        const std::string head = line.substr(0, second);
        // "usic" matches both the "music" events and the calls PlayMusic and StopMusic, whatever
        // the case of the m.
        if (head.find("usic") != std::string::npos || head == "call StopAllSounds" || head == "sound stop")
            events.push_back(head);
    }
    // An effect is traced before the line of the call that caused it. The PlayMusic that fails
    // leaves its call line alone, with no "music stop" ahead of it.
    EXPECT_EQ(events, (std::vector<std::string>{"music play", "call PlayMusic", "sound stop", "call StopAllSounds",
                                                "call PlayMusic", "music stop", "call StopMusic"}));
}

TEST_F(EngineFixture, MoviesBlockUntilTheirEndOrAKey) {
    WritePicture("f0.tga", 8, 8, 0xFF101010u);
    WritePicture("f1.tga", 8, 8, 0xFF202020u);
    WritePicture("f2.tga", 8, 8, 0xFF303030u);
    Write("intro.4xm", "MOVIE 25\nf0.tga\nf1.tga\nf2.tga\n");
    Write("input.txt", "at 3 snapshot movie.tga\nat 10 key SPACE\n");
    SetEnvironmentVariableA("PANORAMA_INPUT", (folder + "\\input.txt").c_str());
    Start();
    const std::string movie = folder + "\\intro.4xm";
    std::vector<int> results;
    std::vector<uint32_t> spans;
    // PlayMovie runs the frames itself, so this one call of the hook spans frames 1 to 10; the
    // four results expected below also show that the hook is not entered again meanwhile.
    FrameHook() = [&](Engine* e) {
        const uint32_t t0 = e->GetTicks();
        results.push_back(e->PlayMovie(movie.c_str(), 0, 1)); // played twice: frames 2 to 7
        spans.push_back(e->GetTicks() - t0);
        const uint32_t t1 = e->GetTicks();
        results.push_back(e->PlayMovie(movie.c_str(), 0, 5)); // stopped by SPACE at frame 10
        spans.push_back(e->GetTicks() - t1);
        results.push_back(e->PlayMovie((folder + "\\none.4xm").c_str(), 0, 0));
        results.push_back(e->PlayMovie((folder + "\\nan.4xm").c_str(), 0, 0));
        e->EndScript();
    };
    Write("nan.4xm", "MOVIE nan\nf0.tga\n");
    Run("[WARP] w none.tga\n");
    // 0 is a movie played to its end, 1 one stopped by a key, -1 one that could not be played.
    EXPECT_EQ(results, (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(LogLines().back(), "movie " + folder + "\\nan.4xm cannot be played, skipped: the rate nan is not a "
                                 "finite positive number");
    EXPECT_EQ(Trace("movie play").size(), 2u);
    // At 25 pictures a second a frame takes 40 ms. The first call starts in frame 1 and returns in
    // frame 8 after six pictures, 7 * 40 = 280; the second goes from frame 8 to the key in frame
    // 10, 2 * 40 = 80.
    EXPECT_EQ(spans, (std::vector<uint32_t>{280, 80}));
    const Picture shot = Snapshot("movie.tga");
    EXPECT_EQ(shot.At(320, 240), 0xFF202020u); // the second movie frame, centred
    EXPECT_EQ(shot.At(0, 0), 0xFF000000u);
}

namespace {

// A width x height run-length TGA of one colour (0xAARRGGBB), top-down, in packets of 128 pixels.
std::string RunLengthPicture(int width, int height, uint32_t colour) {
    // The 18-byte TGA header, zero where not set below. Only the low bytes of width and height are
    // written, so neither may exceed 255.
    std::string b(18, '\0');
    b[2] = 10;
    b[12] = char(width);
    b[14] = char(height);
    b[16] = 32;
    // Bit 0x20 puts the first row at the top; the low bits give 8 bits of alpha.
    b[17] = 0x28;
    // 200 x 2 is 400 pixels: three packets of 128 and one of 16, with header bytes 0xFF, 0xFF,
    // 0xFF and 0x8F. Packets run on across the end of a row.
    for (int left = width * height; left > 0; left -= 128) {
        b += char(0x80 | ((left > 128 ? 128 : left) - 1));
        // On a little-endian machine the bytes of 0xAARRGGBB lie in memory as blue, green, red,
        // alpha, the order TGA stores. The explicit length keeps zero bytes.
        b += std::string(reinterpret_cast<const char*>(&colour), 4);
    }
    return b;
}

// The byte count tells the reader where the picture ends, since its data may hold line breaks
// itself. Nothing separates the picture from the next line.
std::string Embedded(const std::string& picture) {
    return "FRAME " + std::to_string(picture.size()) + "\r\n" + picture;
}

} // namespace

TEST_F(EngineFixture, AMovieWithEmbeddedFramesPlaysThemAndACutOneIsRefused) {
    WritePicture("plain.tga", 8, 8, 0xFF101010u);
    WritePicture("named.tga", 8, 8, 0xFF202020u);
    // Binary mode matters: text mode on Windows would turn CR LF pairs into LF and stop at a 0x1A
    // byte, and the count in the FRAME line would be wrong.
    std::ifstream in(folder + "\\plain.tga", std::ios::binary);
    const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Embedded frames around one named by its file: uncompressed, named, run-length.
    const std::string movie =
        "MOVIE 25\r\n" + Embedded(plain) + "named.tga\r\n" + Embedded(RunLengthPicture(200, 2, 0xFF303030u));
    Write("embedded.4xm", movie);
    // Drops the last byte of the last picture, so its FRAME line promises one byte more than the
    // file holds.
    Write("cut.4xm", movie.substr(0, movie.size() - 1));
    Write("input.txt", "at 2 snapshot f1.tga\nat 3 snapshot f2.tga\nat 4 snapshot f3.tga\n");
    SetEnvironmentVariableA("PANORAMA_INPUT", (folder + "\\input.txt").c_str());
    Start();
    const std::string played = folder + "\\embedded.4xm", cut = folder + "\\cut.4xm";
    std::vector<int> results;
    FrameHook() = [&](Engine* e) {
        results.push_back(e->PlayMovie(played.c_str(), 0, 0));
        results.push_back(e->PlayMovie(cut.c_str(), 0, 0));
        e->EndScript();
    };
    Run("[WARP] w none.tga\n");
    EXPECT_EQ(results, (std::vector<int>{0, -1}));
    // Three frames, 2 to 4; its end comes in the frame after them.
    std::vector<std::string> movieLines;
    // Compares the text after the frame number, which leaves out lines such as those of the
    // PlayMovie calls. Each line needs a space, as compare throws when given npos.
    for (const std::string& line : TraceLines())
        if (line.compare(line.find(' '), 7, " movie ") == 0)
            movieLines.push_back(line);
    // The cut movie has no "movie play" line: it is refused before its two good frames are shown.
    EXPECT_EQ(movieLines, (std::vector<std::string>{"1 movie play \"" + played + "\"", "5 movie end \"" + played + "\""}));
    EXPECT_EQ(Snapshot("f1.tga").At(320, 240), 0xFF101010u);
    EXPECT_EQ(Snapshot("f2.tga").At(320, 240), 0xFF202020u);
    const Picture third = Snapshot("f3.tga");
    // On a screen 640 wide the picture starts at column (640 - 200) / 2 = 220.
    EXPECT_EQ(third.At(220, 240), 0xFF303030u);
    EXPECT_EQ(third.At(219, 240), 0xFF000000u); // centred, 200 wide
    EXPECT_EQ(LogLines().back(), "movie " + cut + " cannot be played, skipped: line 4, frame 3: the file ends 1 "
                                 "bytes before the frame's end");
}

TEST_F(EngineFixture, AnimationBlocksRunALineAFrameThenSetTheirVariable) {
    Start();
    std::vector<std::string> seen;
    int frames = 0;
    FrameHook() = [&](Engine* e) {
        seen.push_back(std::to_string(int(Var(e, "n"))) + "/" + std::to_string(int(Var(e, "done"))));
        if (++frames == 1) {
            e->PlayAnimBloc("count", "done", 7, 25);
            e->PlayAnimBloc("missing", "other", 2, 25);
        }
        if (frames == 5)
            e->EndScript();
    };
    Run("[VAR] n 0\n[VAR] done 0\n[VAR] other 0\n"
        "[ANIM] count\nADD n 1\nIF n < 5\nADD n 1\nENDIF\nADD n 1\n[END]\n");
    // The IF and ENDIF lines cost no frame of their own: n rises by one in each of three frames.
    // done gets its 7 in the same frame as the last ADD, and the fifth entry shows that the block
    // does not repeat.
    EXPECT_EQ(seen, (std::vector<std::string>{"0/0", "1/0", "2/0", "3/7", "3/7"}));
    // A block that does not exist still sets its variable, once, so a script waiting for it is not
    // left hanging.
    EXPECT_EQ(Trace("var other"), (std::vector<std::string>{"var other = 2"}));
}
