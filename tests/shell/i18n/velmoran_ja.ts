<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context><name>Main</name><message><source>Connect</source><translation>接続</translation></message></context>
<context><name>Common</name><message><source>Shared</source><translation>ベルモラン</translation></message></context>
</TS>
