<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context><name>Main</name><message><source>Connect</source><translation>Connecter</translation></message></context>
</TS>
