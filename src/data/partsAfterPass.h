#pragma once

#include <QObject>
#include <memory>
#include <vector>

class TfrmSensorValues;

// Frees a live-data store, and the parts its running pass still reads, once that
// pass has ended: a connection that ends while a pass waits in a box must not
// pull the store or its reporting format from under it.
class PartsAfterPass final : public QObject {
public:
    // Takes the store and the parts (freed in order, after the store). When no
    // pass runs, everything goes at the next turn of the event loop.
    PartsAfterPass(TfrmSensorValues* store, std::vector<std::unique_ptr<QObject>> parts);
    ~PartsAfterPass() override;

private:
    TfrmSensorValues* store_;
    std::vector<std::unique_ptr<QObject>> parts_;
};
