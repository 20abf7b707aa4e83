// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmarks share: the tests' temporary directories and files, and a settings file with a large
// phone book.

#include "support/temp_dir.h"

#include <string>

namespace quendal::bench {

// A settings file with the usual sections and a phone book of the given number of entries (10,000
// entries make 214 KB); marker changes one value so that two files of the same size differ.
inline std::string settingsText(int entries, char marker = '0') {
    std::string text = "[Window]\r\nTop=100\r\nLeft=100\r\nAlwaysOnTop=1\r\n\r\n"
                       "[Options]\r\nCOM-Port=2\r\nEditor=C:\\WINDOWS\\NOTEPAD.EXE\r\n\r\n"
                       "[Values]\r\nCurrent=0\r\nTotal=1380\r\nSince=01.11.96\r\n\r\n[Fonebook]\r\n";
    text += "Marker=";
    text += marker;
    text += "\r\n";
    for (int i = 0; i < entries; ++i) {
        text += "Teilnehmer " + std::to_string(100000 + i) + "=" + std::to_string(i % 16) + "\r\n";
    }
    return text;
}

// A settings file that sets every key the program reads, each away from its default, and a phone book of
// the given number of entries; "SelNo" points at the middle entry.
inline std::string allKeysSettingsText(int entries) {
    std::string text =
        "[Window]\r\nTop=40\r\nLeft=60\r\nAlwaysOnTop=0\r\nHideIfPos=1\r\nMinimized=0\r\n"
        "ActivePage=Telefonv.\r\n\r\n"
        "[Sensors]\r\nStartbutton=1\r\nCurrentAmount=0\r\nTotalAmount=0\r\nAmountsSince=1\r\n"
        "TimeRemaining=0\r\nCD-Status=0\r\nChargeTime=0\r\nChargeArea=1\r\nTarget=1\r\n"
        "StatusLEDs=0\r\n\r\n"
        "[Options]\r\nCOM-Port=2\r\nEditor=/usr/bin/mousepad\r\nCD-Delay=7\r\nWaitForTime=25\r\n"
        "CD-AutoDetect=1\r\nSignal=0\r\nFestivalsDetect=0\r\nLogFile=/tmp/quendal-bench.LOG\r\n"
        "WavFile=/tmp/quendal-bench.WAV\r\nInterval=500\r\n\r\n"
        "[Values]\r\nCurrent=138\r\nTotal=1380\r\nSince=01.11.96\r\nMostExp=276\r\n"
        "Longest=01:02:03\r\nSelArea=1\r\n";
    text += "SelNo=" + std::to_string(entries / 2) + "\r\n\r\n[Fonebook]\r\n";
    // Written in an order other than the sorted one, as a file edited over the years is.
    for (int i = 0; i < entries; ++i) {
        text += "Teilnehmer " + std::to_string(100000 + (i * 7919) % entries) + "=" + std::to_string(i % 16) +
                "\r\n";
    }
    return text;
}

} // namespace quendal::bench
