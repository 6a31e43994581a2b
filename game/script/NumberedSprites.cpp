// Numbered sprites: sprites that a script names by a number held in a variable.
#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"
#include "script/Commands.h"
#include "script/Operand.h"

std::vector<std::string> g_spriteNameList;

namespace {

// An operand cut to an integer, fallback when the word is absent.
int32_t OperandInt(Engine* engine, int count, char** words, int n, int32_t fallback) {
    return n < count ? Operand(words[n], engine).AsInt() : fallback;
}

// An operand's value, fallback when the word is absent.
float OperandValue(Engine* engine, int count, char** words, int n, float fallback) {
    return n < count ? Operand(words[n], engine).value : fallback;
}

// The channel, sprite and frame arguments shared by SPRITE_WARPV and SPRITE_SCREENV.
struct NumberedSpriteArgs {
    int32_t channel;
    const char* name; // null clears the channel
    float a, b;
    int32_t first, last, loop;
    float fps;
};

NumberedSpriteArgs ReadNumberedSpriteArgs(Engine* engine, int count, char** words) {
    NumberedSpriteArgs args;
    args.channel = Operand(words[1], engine).AsInt();
    args.name = nullptr;
    if (count > 2) {
        // Only a variable names a sprite; a literal number clears the channel.
        Operand number(words[2], engine);
        if (number.isVariable && number.value >= 0.0f &&
            number.value < static_cast<float>(g_spriteNameList.size()))
            args.name = g_spriteNameList[static_cast<size_t>(number.value)].c_str();
    }
    args.a = OperandValue(engine, count, words, 3, 0.0f);
    args.b = OperandValue(engine, count, words, 4, 0.0f);
    args.first = OperandInt(engine, count, words, 5, 0);
    args.last = OperandInt(engine, count, words, 6, 0);
    args.loop = OperandInt(engine, count, words, 7, -1);
    args.fps = OperandValue(engine, count, words, 8, 25.0f);
    return args;
}

} // namespace

COMMAND_HANDLER(CmdSpriteLoadV) {
    if (!CommandReady(count, 3, false))
        return 0;
    engine->LoadSprite(words[1], words[2], OperandInt(engine, count, words, 3, -1),
                       OperandInt(engine, count, words, 4, -1), OperandInt(engine, count, words, 5, -1));
    size_t number = 0;
    while (number < g_spriteNameList.size() && g_spriteNameList[number] != words[1])
        ++number;
    if (number == g_spriteNameList.size())
        g_spriteNameList.push_back(words[1]);
    engine->SetVariable(words[1], static_cast<float>(number));
    return 0;
}

COMMAND_HANDLER(CmdSpriteWarpV) {
    if (!CommandReady(count, 2, false))
        return 0;
    const NumberedSpriteArgs s = ReadNumberedSpriteArgs(engine, count, words);
    engine->SetWarpSprite(s.channel, s.name, s.a, s.b, s.first, s.last, s.loop, s.fps);
    return 0;
}

COMMAND_HANDLER(CmdSpriteScreenV) {
    if (!CommandReady(count, 2, false))
        return 0;
    const NumberedSpriteArgs s = ReadNumberedSpriteArgs(engine, count, words);
    engine->SetScreenSprite(s.channel, s.name, s.a, s.b, s.first, s.last, s.loop, s.fps);
    return 0;
}
