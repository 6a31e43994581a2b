// A game on a FakeEngine with an empty puzzle list, script lines run through
// the game's command table, and the list and the variables written out as
// text so that a table of cases can compare them.
#pragma once

#include "GameFixture.h"

#include <sstream>
#include <string>
#include <vector>

#include "puzzles/Puzzle.h"
#include "puzzles/Puzzles.h"

class PuzzleFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ClearPuzzles();
        engine.variables.clear();
        MakeGame();
    }

    void TearDown() override {
        ClearPuzzles();
        GameFixture::TearDown();
    }

    // A fresh game, list and variables, for the next case of a table.
    void StartOver() {
        TearDown();
        SetUp();
    }

    // Declares script variables from "NAME=value ...".
    void Declare(const std::string& variables) {
        for (const std::string& word : Words(variables)) {
            const size_t at = word.find('=');
            engine.variables[word.substr(0, at)] = std::stof(word.substr(at + 1));
        }
    }

    // Runs a script line; each puzzle command lets the script go on.
    void Line(const std::string& line) { EXPECT_EQ(0, engine.Command(Words(line))) << line; }

    // "NAME=value ..." of every declared variable, in name order.
    std::string Vars() const {
        std::ostringstream out;
        for (const auto& entry : engine.variables)
            out << (out.tellp() > 0 ? " " : "") << entry.first << "=" << entry.second;
        return out.str();
    }

    // "NAME TYPE ELEMENT:solution ... | ..." in list order.
    static std::string List() {
        std::ostringstream out;
        for (const Puzzle& puzzle : g_puzzleList) {
            out << (out.tellp() > 0 ? " | " : "") << puzzle.name << " " << puzzle.type;
            for (size_t i = 0; i < puzzle.elements.size(); ++i)
                out << " " << puzzle.elements[i] << ":"
                    << (i < puzzle.solution.size() ? std::to_string(puzzle.solution[i]) : "none");
            if (puzzle.solution.size() > puzzle.elements.size())
                out << " +" << puzzle.solution.size() - puzzle.elements.size() << " values";
        }
        return out.str();
    }
};
