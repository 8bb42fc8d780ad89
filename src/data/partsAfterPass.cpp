/*
 * Takes the store away from its owner, then deletes itself once the store's running pass emits
 * passEnded, or at the next event-loop turn; the store goes first, then each part in order.
 */
#include "data/partsAfterPass.h"

#include "data/sensorValues.h"

PartsAfterPass::PartsAfterPass(TfrmSensorValues* store, std::vector<std::unique_ptr<QObject>> parts)
    : store_(store), parts_(std::move(parts)) {
    store_->setParent(nullptr);
    if (store_->IsProcessing()) {
        connect(store_, &TfrmSensorValues::passEnded, this, &QObject::deleteLater);
    } else {
        deleteLater();
    }
}

PartsAfterPass::~PartsAfterPass() {
    delete store_;
    for (auto& part : parts_) part.reset();
}
