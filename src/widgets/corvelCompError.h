#pragma once

// Result codes of the dial and gauge widgets. Callers ignore them; a failure
// is also written, by name, to the system debug output.
enum CorvelCompError : int {
    CORVEL_COMP_OK = 0,
    CORVEL_COMP_ERROR_DIAL_ALREADY_INITIALISED = 1,
    CORVEL_COMP_ERROR_DIAL_UNINITIALISED_DRAW_ANGLE = 2,
    CORVEL_COMP_ERROR_DIAL_UNINITIALISED_SET_NEW_ANGLE = 3,
    CORVEL_COMP_ERROR_DIAL_UNINITIALISED_UPDATE_DIAL = 4,
    CORVEL_COMP_ERROR_GAUGE_ALREADY_INITIALISED = 5,
    CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_DRAW_BAR = 6,
    CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_SET_NEW_HEIGHT = 7,
    CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_UPDATE_GAUGE = 8,
};

// The code's name, which is also its debug text; empty for 0 and unknown codes.
const char* CorvelCompErrorName(int code);

// Writes the name of a failure code to the system debug output; returns the code.
int ReportCorvelCompError(int code);
