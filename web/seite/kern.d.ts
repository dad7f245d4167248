// Was graphen_kern.js (emscripten, MODULARIZE) der Seite bietet.
interface TKernmodul {
  HEAPU8: Uint8Array;
  _malloc(n: number): number;
  _free(p: number): void;
  UTF8ToString(p: number, max?: number): string;
  stringToUTF8(s: string, p: number, max: number): void;
  lengthBytesUTF8(s: string): number;
  [name: string]: unknown;
}
declare function GraphenKern(optionen?: { wasmBinary?: Uint8Array }): Promise<TKernmodul>;
// Das WebAssembly des Kerns, Base64, vom Zusammenbau eingesetzt.
declare const GraphenKernWasm: string;
