# Runs gyrelith for every one of the nine sizes and a few seeds and compares the first 16 hex
# digits of the SHA-256 of each output with the table below: the JSON, and the bitmap and SVG
# pictures without and with the solution. A maze of a given size and seed, and every file drawn
# from it, must stay the same byte for byte.
#
#   cmake -DGYRELITH=path/to/gyrelith -DWORK_DIR=scratch/dir -P outputs_unchanged.cmake

# size seed json bmp bmp-with-solution svg svg-with-solution
set(expected
    "1 0 e55c8ce01dbf7594 6bf566a4095c8c20 62b9acdd5a7e9b57 000f041edc684514 d7d0e6628201e36d"
    "1 7 2b0614ee6c653fef 2107a70314151d65 a24044bd9e7003e0 d605d53a83af6d0b b26c0e6954e529d0"
    "1 4294967295 7b3d42fcc0ced32b 58b22bd05a519fef 57326c89d74790d1 bab7e18db17d8776 e07f51764053a6e7"
    "2 0 37bfc37d272d549a 071efe05f29cc3ba 3217fd7a22ce69b7 c93c93c62cae6868 ec4fc39ae783e4f0"
    "2 7 671230f3e54a7a17 43de68a02c490269 f29a24ec4477747b 6e4929443d943cf6 9e021b2d37187a94"
    "2 4294967295 e376dbbb93f09742 dfaf94fb2dc0d614 d888cbf22611eabc b8187b8b1cd89c6d 7717c307b253f75b"
    "3 0 208236f8e5801000 c9aea136805799a4 0fbce5948f91e81a 467ddee3d7c48900 e5bfdefbe56522c4"
    "3 7 0f55eae00a62d66b 3f553aab2fc13253 1bbb84326e34af3d 02bee98f6408113f c3b47d982ec11180"
    "3 4294967295 94e3186d2f361fa4 fa5889545910775d 2f8c2ba04d5006a3 9f0c05aa99df1374 a7c22bea3becf74f"
    "4 0 198a4dac9256ed69 8361efde94adf8e1 434da249c9abf3f6 537a32864e2a791d 9682c8a638c857db"
    "4 7 085fdffb75cc49c4 08126d4a6a111326 b7bbad69cabd1835 49ecdc2061b69554 1e37bc6650a3c331"
    "4 4294967295 6dcf4d4b4fc9da86 ae9250688a6add8b 5afbefe7db4023a1 c1cdb05ed9ebf0eb 0dba94d1f3e8e97b"
    "5 0 f83a706974b19af1 d30c344ec568a51c 43b8f567040ff1be f0e7c7ba2ff4618a 4b240d22428bc495"
    "5 7 3b543878cb362f67 3bc4eb7396965a35 3889be4ab5f664ff 1fd4f64a632f5aa8 6b99a84e6149cdb2"
    "5 4294967295 4549e5a24c6a610b c6cda70e5995c09f 0455e3fd69599366 1af74f521d81e627 4f057a50c5ad4e67"
    "6 0 cd40477e721eccaf 8dfbabe26903e0d2 b2664f284acb6192 2c6dd4f54fe9032e e3b2d6beb0862df5"
    "6 7 7dcaad24a24e7439 7c70f2623600ba0c f59d18e6351d6fb4 465f54a5e3af1527 35ef6d2c1fe1b776"
    "6 4294967295 a8adf2729976764c a845e51b2bf8c9d6 7d583cd9633ed101 a4665bee2238cf8d 6cefcd180d92a754"
    "7 0 b3d28da58798ac3d 1ae27670c074fe30 e40c2d7236d08e0a a438281c1ca9af20 c140133cad41890c"
    "7 7 fb7c5369a5da8577 a71535f3bb2a3b87 b00d2c85a73d4fb8 8f95a4f73ec02bdf b7d8bbf1ac2f7583"
    "7 4294967295 fb2f0091cc0cbf2c a7d4dc6fd8834ada 59613a7dfdf806c3 ba505a7c8f652d9c 77e279f8eee453aa"
    "8 0 ec856adcdc5cbae1 c232421582c6dba1 c1256c026b0b03ef 1fdf4cbfdecc70f3 60248d5f7fbc0c9e"
    "8 7 8be4ea2ab7c54bb3 4701da53d88c2762 104629480f806ae8 fe7fce8d00678127 b6336901a63f7f9b"
    "8 4294967295 2143a61fb29b71b8 54377c8ab7a5c066 713838711497018d 83384351d9f31f13 d45004ff79e3e7b1"
    "9 0 84dc4e4b7992bb9f 395e8e90cd78b2c3 3fbf6f776f0e5944 4cb90c810b32df80 ce06d5cba46ad36f"
    "9 7 5d487fca2f1ed5ad 9640a868d800deea 5fa9c90ca943c368 08d013b832c26aa7 de5cd0fb3b04155c"
    "9 4294967295 3d2bf3ad7cd35d72 f71416188bd03fe5 63c14d3b138d5bc3 5678f61f4b0a6ac2 6c384460eeff86c0"
)

file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures 0)
foreach(row IN LISTS expected)
    string(REPLACE " " ";" fields "${row}")
    list(POP_FRONT fields size seed)
    set(outputs maze.json maze.bmp solution.bmp maze.svg solution.svg)
    # One run a line; its arguments are separated by spaces.
    set(runs
        "--json maze.json --export maze.bmp"
        "--solution --export solution.bmp"
        "--export maze.svg"
        "--solution --export solution.svg")
    foreach(line IN LISTS runs)
        string(REPLACE " " ";" run "${line}")
        execute_process(COMMAND "${GYRELITH}" --size ${size} --seed ${seed} ${run}
                        WORKING_DIRECTORY "${WORK_DIR}"
                        RESULT_VARIABLE status ERROR_VARIABLE err)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "gyrelith --size ${size} --seed ${seed} ${run}: ${status} ${err}")
        endif()
    endforeach()
    foreach(output want IN ZIP_LISTS outputs fields)
        file(SHA256 "${WORK_DIR}/${output}" sum)
        string(SUBSTRING "${sum}" 0 16 got)
        if(NOT got STREQUAL want)
            message(SEND_ERROR "size ${size} seed ${seed}: ${output} is ${got}, expected ${want}")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} outputs differ")
endif()
