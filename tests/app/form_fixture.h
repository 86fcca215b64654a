// A window on the offscreen platform whose display-mode requests are recorded, not sent.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdint>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "mainUnit.h"

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}

struct ModeRequest {
    uint16_t Width;
    uint16_t Height;
    bool GeneratorReleased;  // ServiceThread was null when the request came
    friend bool operator==(const ModeRequest&, const ModeRequest&) = default;
};

inline std::vector<ModeRequest>& ModeRequests() {
    static std::vector<ModeRequest> requests;
    return requests;
}

inline void RecordModeRequest(uint16_t Width, uint16_t Height) {
    ModeRequests().push_back({Width, Height, ServiceThread == nullptr});
}

class FormTest : public testing::Test {
  protected:
    void SetUp() override {
        ModeRequests().clear();
        RequestScreenResolution = RecordModeRequest;
        Form = std::make_unique<TForm1>();
        Form1 = Form.get();
    }
    void TearDown() override { Form.reset(); }

    // Shows the window and makes it the active one, so keyboard focus works.
    void ShowActive() {
        Form->showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        QApplication::setActiveWindow(Form.get());
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    std::unique_ptr<TForm1> Form;
};
