#pragma once

#include "config/fieldUnit.h"
#include "config/reportFields.h"
#include "display/kit/inputCaption.h"

class TfrmSensorValues;

// Where a panel reads its number each refresh tick: a report keyword of the
// value store, or an analog or digital input by index. Read answers 0 with the
// value (and its unit, empty for a keyword without units), or ERR_NO_VALID_VALUE
// with the outputs untouched; Present is the presence test of the keyword or
// input.
class PanelValueSource {
public:
    static PanelValueSource Keyword(ReportField field);
    static PanelValueSource Input(const PanelInput& input);
    // The input when the field names one, else the keyword.
    static PanelValueSource For(const PanelInput& input, ReportField keyword);

    int Read(const TfrmSensorValues* values, double& value, FieldUnit& unit) const;
    bool Present(const TfrmSensorValues* values) const;

    bool IsInput() const { return kind_ != Kind::Keyword; }
    ReportField Field() const { return field_; }

private:
    enum class Kind { Keyword, Analog, Digital };

    Kind kind_ = Kind::Keyword;
    ReportField field_ = ReportField::Temp;
    int index_ = -1;
};
