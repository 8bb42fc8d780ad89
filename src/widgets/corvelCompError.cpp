/*
 * Maps the dial and gauge result codes to their names and writes the failures to the system debug
 * output.
 */
#include "widgets/corvelCompError.h"

#include <QString>

#include "platform/systemDebug.h"

// Each name is spelled exactly as its enumerator.
const char* CorvelCompErrorName(int code) {
    switch (code) {
        case CORVEL_COMP_ERROR_DIAL_ALREADY_INITIALISED:
            return "CORVEL_COMP_ERROR_DIAL_ALREADY_INITIALISED";
        case CORVEL_COMP_ERROR_DIAL_UNINITIALISED_DRAW_ANGLE:
            return "CORVEL_COMP_ERROR_DIAL_UNINITIALISED_DRAW_ANGLE";
        case CORVEL_COMP_ERROR_DIAL_UNINITIALISED_SET_NEW_ANGLE:
            return "CORVEL_COMP_ERROR_DIAL_UNINITIALISED_SET_NEW_ANGLE";
        case CORVEL_COMP_ERROR_DIAL_UNINITIALISED_UPDATE_DIAL:
            return "CORVEL_COMP_ERROR_DIAL_UNINITIALISED_UPDATE_DIAL";
        case CORVEL_COMP_ERROR_GAUGE_ALREADY_INITIALISED:
            return "CORVEL_COMP_ERROR_GAUGE_ALREADY_INITIALISED";
        case CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_DRAW_BAR:
            return "CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_DRAW_BAR";
        case CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_SET_NEW_HEIGHT:
            return "CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_SET_NEW_HEIGHT";
        case CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_UPDATE_GAUGE:
            return "CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_UPDATE_GAUGE";
        default:
            return "";
    }
}

int ReportCorvelCompError(int code) {
    // A code of 0 writes nothing; an unknown non-zero code writes empty text.
    if (code != CORVEL_COMP_OK) systemDebug(QString::fromLatin1(CorvelCompErrorName(code)));
    return code;
}
