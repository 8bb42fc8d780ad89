/*
 * Builds a source through one of three factories, then answers each refresh tick's read and
 * presence test by sending it, by kind, to the keyword, analog or digital call of the value store.
 * A null store gives ERR_NO_VALID_VALUE or false.
 */
#include "display/kit/valueSource.h"

#include "data/sensorValues.h"
#include "link/resultCodes.h"

PanelValueSource PanelValueSource::Keyword(ReportField field) {
    PanelValueSource source;
    source.field_ = field;
    return source;
}

// The input's index is stored as given, while field_ keeps its default; the kind decides which of
// the two is ever read.
PanelValueSource PanelValueSource::Input(const PanelInput& input) {
    PanelValueSource source;
    source.kind_ = input.isAnalog ? Kind::Analog : Kind::Digital;
    source.index_ = input.inputIndex;
    return source;
}

PanelValueSource PanelValueSource::For(const PanelInput& input, ReportField keyword) {
    return input.isInput ? Input(input) : Keyword(keyword);
}

int PanelValueSource::Read(const TfrmSensorValues* values, double& value, FieldUnit& unit) const {
    if (!values) return ERR_NO_VALID_VALUE;
    switch (kind_) {
        case Kind::Keyword:
            return values->Values().number(field_, value, unit);
        case Kind::Analog:
            return values->GetAnalog(index_, value, unit);
        case Kind::Digital:
            return values->GetDigital(index_, value, unit);
    }
    // Reached only for a kind outside the three enumerators, and the factories set only those
    // three.
    return ERR_NO_VALID_VALUE;
}

bool PanelValueSource::Present(const TfrmSensorValues* values) const {
    if (!values) return false;
    switch (kind_) {
        case Kind::Keyword:
            return values->IsPresent(field_);
        case Kind::Analog:
            return values->IsAnalogPresent(index_);
        case Kind::Digital:
            return values->IsDigitalPresent(index_);
    }
    return false;
}
