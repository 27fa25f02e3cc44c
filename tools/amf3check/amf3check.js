#!/usr/bin/env node
// Reads and writes AMF3 with the amfjs package, an implementation independent of ours.
//
//   node amf3check.js decode < bytes   prints a JSON array of every value in the input
//   node amf3check.js encode < json    writes the bytes of the one JSON value
//
// JSON form of the values that JSON lacks:
//   {"$undefined": true}           undefined
//   {"$double": 2}                 a number written as a double even when it is whole (encode only)
//   {"$date": 1290620411904}       a date (milliseconds)
//   {"$bytes": "010203"}           a byte array (hex)
//   {"$assoc": {"k": 1}}           an array with named entries only
//   {"$class": "a.B", "x": 1}      an object; "$class" is its alias, "" for an anonymous object
'use strict';

const amfjs = require('amfjs');

function readStdin() {
  const chunks = [];
  const fs = require('fs');
  const buf = Buffer.alloc(65536);
  for (;;) {
    let n = 0;
    try {
      n = fs.readSync(0, buf, 0, buf.length, null);
    } catch (e) {
      if (e.code === 'EAGAIN') continue;
      if (e.code === 'EOF') break;
      throw e;
    }
    if (n === 0) break;
    chunks.push(Buffer.from(buf.subarray(0, n)));
  }
  return Buffer.concat(chunks);
}

function toJson(v) {
  if (v === undefined) return { $undefined: true };
  if (v === null || typeof v === 'boolean' || typeof v === 'number' || typeof v === 'string') return v;
  if (Object.prototype.toString.call(v) === '[object Date]') return { $date: v.getTime() };
  if (Buffer.isBuffer(v)) return { $bytes: v.toString('hex') };
  if (Array.isArray(v)) return v.map(toJson);
  if (v instanceof amfjs.Serializable) {
    const out = { $class: v.__class || '' };
    for (const k of Object.keys(v)) if (!k.startsWith('__')) out[k] = toJson(v[k]);
    return out;
  }
  const assoc = {};
  for (const k of Object.keys(v)) assoc[k] = toJson(v[k]);
  return { $assoc: assoc };
}

function fromJson(j) {
  if (j === null || typeof j !== 'object') return j;
  if (Array.isArray(j)) return j.map(fromJson);
  if ('$undefined' in j) return undefined;
  if ('$double' in j) return new amfjs.ForcedTypeValue(j.$double, amfjs.AMF3.DOUBLE);
  if ('$date' in j) return new Date(j.$date);
  if ('$bytes' in j) return Buffer.from(j.$bytes, 'hex');
  if ('$assoc' in j) {
    const a = {};
    for (const k of Object.keys(j.$assoc)) a[k] = fromJson(j.$assoc[k]);
    return new amfjs.ForcedTypeValue(a, amfjs.AMF3.ARRAY);
  }
  const o = new amfjs.Serializable(j.$class || undefined);
  for (const k of Object.keys(j)) if (k !== '$class') o[k] = fromJson(j[k]);
  return o;
}

function decode(bytes) {
  let pos = 0;
  const readable = {
    read(n) {
      if (pos + n > bytes.length) return null;
      const out = bytes.subarray(pos, pos + n);
      pos += n;
      return out;
    },
  };
  const values = [];
  while (pos < bytes.length) {
    // Every value starts with fresh reference tables.
    const decoder = new amfjs.AMFDecoder(readable);
    values.push(toJson(decoder.decode(amfjs.AMF3)));
  }
  return values;
}

function encode(json) {
  const chunks = [];
  const writable = { write(b) { chunks.push(Buffer.from(b)); } };
  const encoder = new amfjs.AMFEncoder(writable);
  // amfjs keeps member and class names out of its string table while a standard reader counts
  // them, so its string references can point at the wrong entry; references are optional in AMF3,
  // so they are turned off and every text and node is written inline.
  const none = { indexOf: () => -1, push: () => 0 };
  encoder.amf3StringReferences = none;
  encoder.amf3ObjectReferences = none;
  encoder.writeObject(fromJson(json), amfjs.AMF3);
  return Buffer.concat(chunks);
}

const mode = process.argv[2];
try {
  const input = readStdin();
  if (mode === 'decode') {
    process.stdout.write(JSON.stringify(decode(input)));
  } else if (mode === 'encode') {
    process.stdout.write(encode(JSON.parse(input.toString('utf8'))));
  } else {
    process.stderr.write('usage: amf3check.js decode|encode\n');
    process.exit(2);
  }
} catch (e) {
  process.stderr.write('amf3check: ' + e.message + '\n');
  process.exit(1);
}
