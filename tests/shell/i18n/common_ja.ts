<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context><name>Common</name><message><source>Cancel</source><translation>キャンセル</translation></message></context>
<context><name>Common</name><message><source>Shared</source><translation>共通</translation></message></context>
</TS>
