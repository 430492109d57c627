// The bridges' calls in the browser: the game calls static methods of its host's Java classes;
// here each class is a JavaScript object of the same name (web/host/services.js). Strings,
// arrays and host objects cross as handles into one table; handle 0 is null.
"use strict";

function createJni(module, classes) {
  const values = [null];
  const unused = [];
  const jni = {
    env: 0,
    pending: null,

    newHandle(value) {
      if (value === null || value === undefined) return 0;
      const handle = unused.length ? unused.pop() : values.length;
      values[handle] = value;
      return handle;
    },
    value(handle) {
      return handle ? values[handle] : null;
    },
    release(handle) {
      if (handle > 0 && handle < values.length && values[handle] !== undefined) {
        values[handle] = undefined;
        unused.push(handle);
      }
    },

    findClass(name) {
      if (name === "java/lang/String" || Object.prototype.hasOwnProperty.call(classes, name)) {
        return jni.newHandle({ jniClass: name });
      }
      jni.pending = new Error("no host class " + name);
      return 0;
    },
    classOf(handle) {
      return jni.newHandle({ jniInstance: jni.value(handle) });
    },
    // A class handle names its static methods; an instance's class its object's methods (an
    // array answers size() and get(i), as a list does).
    receiver(target, isStatic) {
      const held = jni.value(target);
      if (!held) return null;
      if (isStatic || held.jniClass) return classes[held.jniClass] || null;
      if (held.jniInstance !== undefined) return held.jniInstance;
      return held;
    },
    hasMethod(target, name, isStatic) {
      const receiver = jni.receiver(target, isStatic);
      const found = receiver !== null && (typeof receiver[name] === "function" ||
        (Array.isArray(receiver) && (name === "size" || name === "get")));
      if (!found) jni.pending = new Error("no host method " + name);
      return found;
    },
    invoke(target, name, signature, args) {
      const held = jni.value(target);
      const receiver = held && held.jniClass ? classes[held.jniClass] : held;
      const params = jni.readArguments(signature, args);
      try {
        let answer;
        if (Array.isArray(receiver) && name === "size") answer = receiver.length;
        else if (Array.isArray(receiver) && name === "get") answer = receiver[params[0]];
        else answer = receiver[name](...params);
        return jni.toNative(signature.slice(signature.indexOf(")") + 1), answer);
      } catch (error) {
        jni.pending = error;
        return 0;
      }
    },
    readArguments(signature, args) {
      const params = [];
      let offset = args;
      for (let i = 1; signature[i] !== ")"; i++) {
        let type = signature[i];
        if (type === "[") {
          while (signature[i] === "[") i++;
          if (signature[i] === "L") i = signature.indexOf(";", i);
          type = "L";
        } else if (type === "L") {
          i = signature.indexOf(";", i);
        }
        // Each argument is one 8-byte jvalue.
        switch (type) {
          case "Z": case "B": params.push(module.HEAP8[offset]); break;
          case "C": case "S": params.push(module.HEAP16[offset >> 1]); break;
          case "I": params.push(module.HEAP32[offset >> 2]); break;
          case "J": params.push(module.HEAP32[offset >> 2] + module.HEAP32[(offset >> 2) + 1] * 4294967296); break;
          case "F": params.push(module.HEAPF32[offset >> 2]); break;
          case "D": params.push(module.HEAPF64[offset >> 3]); break;
          default: params.push(jni.value(module.HEAP32[offset >> 2])); break;
        }
        offset += 8;
      }
      return params;
    },
    toNative(type, answer) {
      if (type === "V") return 0;
      if (type === "Z") return answer ? 1 : 0;
      if (type[0] === "L" || type[0] === "[") return jni.newHandle(answer);
      return Number(answer) || 0;
    },
    stringChars(handle) {
      const text = String(jni.value(handle));
      const size = module.lengthBytesUTF8(text) + 1;
      const chars = module._malloc(size);
      module.stringToUTF8(text, chars, size);
      return chars;
    },
    newArray(length, initial) {
      return jni.newHandle(new Array(length).fill(jni.value(initial)));
    },
    setElement(array, index, value) {
      jni.value(array)[index] = jni.value(value);
    },

    // Calls the game's exported call-back `name` (a Java_… function); strings become handles
    // for the call only, as a native method's local references are.
    callGame(name, ...args) {
      const made = [];
      const native = args.map((arg) => {
        if (typeof arg === "string") {
          const handle = jni.newHandle(arg);
          made.push(handle);
          return handle;
        }
        return arg;
      });
      const entry = module["_" + name];
      if (typeof entry !== "function") {
        console.warn("the game has no call-back " + name);
      } else {
        entry(jni.env, 0, ...native);
      }
      made.forEach(jni.release);
    },
  };
  return jni;
}
