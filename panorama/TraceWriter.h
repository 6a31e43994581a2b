// The trace file: one line per event, each starting with the frame number,
// flushed as it goes. Does nothing unless opened.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <string>

class TraceWriter {
public:
    ~TraceWriter();
    // Starts a new trace file; frame is read for every line. False when it cannot be created.
    bool Open(const std::string& path, const uint32_t* frame);
    void Close();
    bool Active() const { return m_file != nullptr; }
    // Writes "<frame> <text>".
    void Line(const std::string& text);

    // "<frame> call <op> <args...> = <result>".
    template <typename R, typename... Args>
    void Call(const char* op, const R& result, const Args&... args) {
        if (Active())
            Line(CallText(op, args...) + " = " + Text(result));
    }
    // "<frame> call <op> <args...>" for an operation without a result.
    template <typename... Args>
    void CallVoid(const char* op, const Args&... args) {
        if (Active())
            Line(CallText(op, args...));
    }

    // A string in double quotes, or null.
    static std::string Text(const char* s);
    static std::string Text(const std::string& s) { return Text(s.c_str()); }
    static std::string Text(int v) { return std::to_string(v); }
    static std::string Text(uint32_t v) { return std::to_string(v); }
    static std::string Text(bool v) { return v ? "true" : "false"; }
    // %g.
    static std::string Text(float v);
    static std::string Text(double v) { return Text(static_cast<float>(v)); }
    // Already formatted words, written as they are.
    struct Raw {
        std::string text;
    };
    static std::string Text(const Raw& v) { return v.text; }

private:
    template <typename... Args>
    static std::string CallText(const char* op, const Args&... args) {
        std::string text = std::string("call ") + op;
        ((text += " " + Text(args)), ...);
        return text;
    }

    FILE* m_file = nullptr;
    const uint32_t* m_frame = nullptr;
};
