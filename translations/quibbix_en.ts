<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Records</name>
    <message numerus="yes">
        <source>Totals of %n game(s) in order of play: on average %1 at first, %2 lately; the lowest %3, the highest %4.</source>
        <translation>
            <numerusform>Totals of %n game in order of play: on average %1 at first, %2 lately; the lowest %3, the highest %4.</numerusform>
            <numerusform>Totals of %n games in order of play: on average %1 at first, %2 lately; the lowest %3, the highest %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) (%1%)</source>
        <translation>
            <numerusform>%n game (%1%)</numerusform>
            <numerusform>%n games (%1%)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>Hold %1: die(s) %2</source>
        <translation>
            <numerusform>Hold %1: die %2</numerusform>
            <numerusform>Hold %1: dice %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roll(s) left</source>
        <translation>
            <numerusform>%n roll left</numerusform>
            <numerusform>%n rolls left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1 for %n</source>
        <translation>
            <numerusform>Score %1 for %n</numerusform>
            <numerusform>Score %1 for %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
</TS>
