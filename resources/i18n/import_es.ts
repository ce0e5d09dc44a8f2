<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImportService</name>
    <message>
        <source>The file holds no rows to import.</source>
        <translation>El archivo no contiene filas para importar.</translation>
    </message>
    <message>
        <source>Line %1: too few columns.</source>
        <translation>Línea %1: faltan columnas.</translation>
    </message>
    <message>
        <source>Line %1: the date &quot;%2&quot; cannot be read.</source>
        <translation>Línea %1: no se puede leer la fecha «%2».</translation>
    </message>
    <message>
        <source>Line %1: the amount &quot;%2&quot; cannot be read.</source>
        <translation>Línea %1: no se puede leer el importe «%2».</translation>
    </message>
    <message>
        <source>%1 (no account header)</source>
        <translation>%1 (sin encabezado de cuenta)</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>No se puede abrir %1.</translation>
    </message>
    <message>
        <source>%1 holds no QIF transactions.</source>
        <translation>%1 no contiene transacciones QIF.</translation>
    </message>
    <message>
        <source>Imported transaction</source>
        <translation>Transacción importada</translation>
    </message>
    <message>
        <source>The import could not start: %1</source>
        <translation>No se pudo iniciar la importación: %1</translation>
    </message>
    <message>
        <source>Line %1 could not be written, so nothing was imported: %2</source>
        <translation>No se pudo guardar la línea %1, así que no se importó nada: %2</translation>
    </message>
    <message>
        <source>The import could not be saved, so nothing was imported: %1</source>
        <translation>No se pudo guardar la importación, así que no se importó nada: %1</translation>
    </message>
    <message>
        <source>An earlier imported transfer could not be linked, so nothing was imported: %1</source>
        <translation>No se pudo vincular una transferencia importada antes, así que no se importó nada: %1</translation>
    </message>
    <message>
        <source>A split line of &quot;%1&quot; could not be written, so nothing was imported: %2</source>
        <translation>No se pudo guardar una línea de desglose de «%1», así que no se importó nada: %2</translation>
    </message>
    <message>
        <source>A transfer could not be linked, so nothing was imported: %1</source>
        <translation>No se pudo vincular una transferencia, así que no se importó nada: %1</translation>
    </message>
    <message>
        <source>The import stopped, so nothing was imported.</source>
        <translation>La importación se detuvo, así que no se importó nada.</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation>No se pudo crear la cuenta «%1», así que no se importó nada: %2</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation>No se pudo crear la categoría «%1», así que no se importó nada: %2</translation>
    </message>
    <message>
        <source>The transaction &quot;%1&quot; of %2 could not be written, so nothing was imported: %3</source>
        <translation>No se pudo guardar la transacción «%1» del %2, así que no se importó nada: %3</translation>
    </message>
</context>
</TS>
