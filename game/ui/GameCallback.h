// A reference to an operation of the single game object, as controls, items
// and the gauge keep it: four 32-bit words {operation, adjustment, 0, 0}.
#pragma once

#include <stdint.h>

class Game;
extern Game* g_game;

// The stored form of every callback's operation; each kind casts back to its
// own signature before the call.
using GameOperation = void (Game::*)();

// Each operation is stored as GameOperation and cast back to its own type before
// the call, which the language defines; the compiler's warning about the cast does not apply.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"

struct GameCallback {
    GameOperation operation = nullptr; ///< null: no callback
    int32_t adjustment = 0;            ///< added to the game object's address before the call
    int32_t word2 = 0;                 ///< 0 in a set callback
    int32_t word3 = -1;                ///< 0 in a set callback, -1 in none

    /// The callback {op, 0, 0, 0} for an operation of any kind.
    template <class R, class... A> static GameCallback Of(R (Game::*op)(A...)) {
        GameCallback callback;
        callback.operation = reinterpret_cast<GameOperation>(op);
        callback.word3 = 0;
        return callback;
    }
    /// The value for none, {null, 0, 0, -1}.
    static GameCallback None() { return GameCallback(); }
    /// True when an operation is set.
    bool IsSet() const { return operation != nullptr; }

    /// Calls the operation on g_game displaced by adjustment, as the kind R(A...); nothing (R's
    /// default) when none is set or there is no game object.
    template <class R = void, class... A> R Call(A... args) const {
        if (!operation || !g_game)
            return R();
        Game* target = reinterpret_cast<Game*>(reinterpret_cast<char*>(g_game) + adjustment);
        return (target->*reinterpret_cast<R (Game::*)(A...)>(operation))(args...);
    }
};

#pragma GCC diagnostic pop
