/*
 * Looks the text up once, at construction, and keeps only the pointer, so the text must outlive
 * any later Set.
 */
#include "script/Operand.h"

#include "config/DecimalText.h"

Operand::Operand(const char* text, Engine* engine) : text(text), engine(engine), value(0) {
    isVariable = engine->GetVariable(text, &value) ? 1 : 0;
    if (!isVariable)
        value = DecimalNumber(text);
}

void Operand::Set(float v) {
    if (!isVariable)
        return;
    value = v;
    engine->SetVariable(text, v);
}
