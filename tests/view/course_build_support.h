#pragma once
// Builds courses for the view tests the way a user lays them: each part of a kind is tried in
// the directions the joint rules allow until one turns the course by the angle asked.
#include <gtest/gtest.h>

#include "course_view_fixture.h"
#include "catalogue/placement.h"
#include "editing/parts_place.h"
#include "view/sheet_view.h"
#include "catalogue/record.h"
#include "editing/scale_list.h"
#include "rules/closure.h"
#include "rules/joint_rules.h"
#include "view/sheet_view.h"
#include "view/tier_tabs.h"

class CourseBuildTest : public CourseViewTest {
protected:
    enum Turn { Straight = 0, Left = 45 };

    void SetUp() override {
        CourseViewTest::SetUp();
        ScaleListInit();
    }
    void NewCourse(int circuit, float roomW, float roomH) {
        Sheets[0] = Sheet{};
        Sheets[0].CircuitType = circuit;
        Sheets[0].RoomWidth = roomW;
        Sheets[0].RoomHeight = roomH;
        Sheets[0].CourseScale = 0.1f;
        ScaleListSet();
        TierTabPicture(0).Resize(CoursePicture(0).PixelWidth(), 25);
    }
    // Appends a part of the kind that turns the course by the given angle (and, for a bank,
    // climbs one tier when asked).
    bool Append(int kind, int turn, bool climb = false) {
        const int n = ChainLength(Sheets[0].CourseParts);
        const int maxDir = (kind == 1 || kind == 3 || kind == 4) ? 4 : 8;
        for (int d = 1; d <= maxDir; ++d) {
            if (n > 0 && !JointCheck(RecordHead(Sheets[0].CourseParts[size_t(n - 1)]), kind * 10 + d)) continue;
            PlaceKind = kind;
            PlaceDirection = d;
            if (!PartsPlace(false, true)) return false;
            const std::string& rec = Sheets[0].CourseParts[size_t(n)];
            bool ok = true;
            if (n > 0) {
                const int in = EntryHeading(RecordPartCode(rec)), out = ExitHeading(RecordPartCode(rec));
                ok = ((out - in) % 360 + 360) % 360 == turn;
                if (climb) ok = ok && ClimbingBank(RecordPartCode(rec));
            } else {
                ok = d == 1;
            }
            if (ok) return true;
            Sheets[0].CourseParts[size_t(n)].clear();
        }
        return false;
    }
    void Repeat(int kind, int turn, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(Append(kind, turn)) << kind << " " << i;
    }

    // The standard layout of one set: a lane change (kind 3 or 4), with a wave when asked, and
    // two half circles of four curves joined by straights.
    void StandardLayout(int circuit, int laneChange, bool wave) {
        NewCourse(circuit, 3.6f, 2.7f);
        ASSERT_TRUE(Append(laneChange, Straight));
        if (wave) {
            ASSERT_TRUE(Append(1, Straight));
        }
        Repeat(2, Left, 4);
        if (wave) {
            ASSERT_TRUE(Append(5, Straight));
            ASSERT_TRUE(Append(1, Straight));
        } else {
            Repeat(1, Straight, 2);
        }
        Repeat(2, Left, 4);
    }

    // A Jr course that climbs to the third tier over two banks and runs round at the top.
    void BanksOnThreeTiers() {
        NewCourse(6, 4.5f, 2.7f);
        ASSERT_TRUE(Append(1, Straight));
        ASSERT_TRUE(Append(6, Straight, true));
        ASSERT_TRUE(Append(1, Straight));
        ASSERT_TRUE(Append(6, Straight, true));
        Repeat(1, Straight, 1);
        Repeat(2, Left, 4);
        Repeat(1, Straight, 5);
        Repeat(2, Left, 4);
        Repeat(1, Straight, 1);
    }
};
