<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Batch</name>
    <message>
        <source>--lang needs a language code, such as de or fr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::CosineMap</name>
    <message>
        <source>Patterns %1 and %2: cosine %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::PatternGrid</name>
    <message>
        <source>The problem has no patterns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns of more than %1 units a side are made with the generators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Of Pattern %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired Output Of Pattern %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired output %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>problems::ProblemDocument</name>
    <message>
        <source>Set a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move a pattern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
