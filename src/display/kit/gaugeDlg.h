#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TCorvelGauge;

// The one gauge-range dialog that every gauge and dial panel shares: filled with
// SetRange, shown with ShowModal, read back with GetRange after Set.
class TfrmGaugeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGaugeDlg(QWidget* owner = nullptr);
    ~TfrmGaugeDlg() override;

    void SetRange(const QString& title, const QString& units, double min, double max);
    void GetRange(double& min, double& max) const;
    // Runs the dialog modally through the message service; QDialog::Accepted after Set.
    int ShowModal();
    // The range check of Set: stores the typed range and allows the close only
    // when both texts are finite numbers and min is below max.
    void FormCloseQuery(bool& canClose);

    QLabel* laTitle;
    QLabel* Label2;
    QLineEdit* edMax;
    QLabel* Label3;
    QLineEdit* edMin;
    TCorvelGauge* CorvelGaugeTemperature;
    QPushButton* Set;
    QPushButton* Cancel;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    double minimum = 0.0;
    double maximum = 100.0;
};

// The program's gauge-range dialog, made at start-up; null before and after.
extern TfrmGaugeDlg* frmGaugeDlg;
