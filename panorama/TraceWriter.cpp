/*
 * Writes numbered lines to a file held from Open until Close or destruction. The frame counter is
 * kept by pointer, so it must outlive the last Line call.
 */
#include "TraceWriter.h"

TraceWriter::~TraceWriter() {
    Close();
}

bool TraceWriter::Open(const std::string& path, const uint32_t* frame) {
    Close();
    m_file = fopen(path.c_str(), "w");
    m_frame = frame;
    return m_file != nullptr;
}

void TraceWriter::Close() {
    if (m_file)
        fclose(m_file);
    m_file = nullptr;
}

void TraceWriter::Line(const std::string& text) {
    if (!m_file)
        return;
    fprintf(m_file, "%u %s\n", m_frame ? *m_frame : 0u, text.c_str());
    // Hands each line to the system at once, so it survives a later crash of the process.
    fflush(m_file);
}

std::string TraceWriter::Text(const char* s) {
    return s ? "\"" + std::string(s) + "\"" : "null";
}

std::string TraceWriter::Text(float v) {
    char text[32];
    snprintf(text, sizeof text, "%g", v);
    return text;
}
