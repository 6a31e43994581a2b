/*
 * Defines two constant tables: texts indexed by row, then language, and a short list of picture
 * names. Both hold pointers to string literals, so callers must not free or alter them. Some
 * literals are split after a hex escape because the escape takes in every hex digit that follows:
 * in "Zur\xFC" "ck" the c would otherwise join it. Raising kUiTextRows without adding a row leaves
 * null pointers at the end.
 */
#include "gfx/UiText.h"

// Stored as Latin-1 bytes, as the font sheets draw them.
const char* const g_uiText[kUiTextRows][kLanguageCount] = {
    {"Letters", "Lettres", "Briefe", "Lettere", "Cartas"},
    {"Notes", "Notes", "Notizen", "Note", "Notas"},
    {"Load", "Charger", "Laden", "Carica", "Cargar"},
    {"Save", "Sauver", "Speichern", "Salva", "Guardar"},
    {"Options", "Options", "Optionen", "Opzioni", "Opciones"},
    {"Quit", "Quitter", "Verlassen", "Esci", "Salir"},
    {"Back", "Retour", "Zur\xFC" "ck", "Indietro", "Atr\xE1" "s"},
    {"Filtering", "Filtre", "Filter", "Filtering", "Filtrado"},
    {"Show Notes", "Montrer les notes", "Notizen anzeigen", "Mostra note", "Mostrar notas"},
    {"Start New Game", "Commencer un nouveau jeu", "Neues Spiel starten", "Nuova partita", "Partida nueva"},
    {"Credits", "Credits", "Mitwirkende", "Riconoscimenti", "Cr\xE9" "ditos"},
    {"OK", "OK", "OK", "OK", "Aceptar"},
    {"Cancel", "Annuler", "Abbrechen", "Annulla", "Cancelar"},
    {"Music volume", "Music volume", "Musiklautst\xE4" "rke", "Volume musica", "Volumen de la m\xFA" "sica"},
    {"Sound volume", "Sound volume", "Soundlautst\xE4" "rke", "Volume suoni", "Volumen del sonido"},
    {"Level", "", "", "", ""},
    {"You've got two minutes to build second torch and complete the enigma. Hurry up!!",
     "Vous avez deux minutes pour fabriquer une seconde torche!",
     "Du hast zwei Minuten zum Bau einer zweiten Fackel und zum L\xF6" "sen des R\xE4" "tsels. Schnell!",
     "Vi restano due minuti.",
     "You've got two minutes to build second torch and complete the enigma. Hurry up!!"},
};

// The size is repeated in the header, so both must change together.
const char* const g_userMsgStyles[4] = {"UserMsg", "UserMsg2", "UserMsg3", ""};
