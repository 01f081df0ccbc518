// Capítulo 2: La llamada. A week of rehearsals, a quarrel, a riddle on a dead phone line.
@flowchart c2
@start Inicio
@character Adriana color=#6C1D13 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/adriana
@character Mateo color=#1B3B61 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/mateo
@character Lucia name="Lucía" color=#15412D portraits=neutral,happy,sad,angry,surprised art=story/art/characters/lucia
@character Tomi color=#4B296E portraits=neutral,happy,sad,angry,surprised art=story/art/characters/tomi
@character Bruno color=#64252E portraits=neutral,happy,sad,angry,surprised art=story/art/characters/bruno
@character Faustino name="Don Faustino" color=#483626 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/faustino
@character Voz name="???" color=#2D3A4E
@var PlayerName = ""
@var global BandName = ""
@var global Instrument = ""
@var global FestivalSlot = false
@var global Believer = false
@var global Teamwork = false
@var MateoSide = false
@var global MateoInBand = true
@var global KnowsMarina = false
@var global CloseToAdriana = 0
@var Riddle = ""
@var lang = ""

== Inicio
$PlayerName = call ChapterManager.GetUserName
// Saves of earlier builds count the commands from the top: this call stays so that they still load.
$lang = call ChapterManager.GetLanguajeCode
// Decided afresh in this chapter; what the store holds is from an earlier play of it.
$KnowsMarina = false
$CloseToAdriana = 0
if $BandName == ""
  : La banda todavía no tiene nombre. ¿Cómo se llama?   #c2.203
  call AskBandName
@active Backgrounds/Bg-Almacen true
@music story/audio/music/ensayo.ogg fade=1
: Una semana después, ensayáis cada tarde en el almacén. La puerta dice «{$BandName}».   #c2.001
: Ya os sabéis seis canciones. Bueno, cinco y media: la sexta todavía no tiene final.   #c2.002
if $Teamwork
  : Desde el día de la escalera, cada uno sabe dónde va cada cable. Montar el equipo os lleva cinco minutos.   #c2.003
else
  : El amplificador todavía suelta arena cuando sube el volumen. Mateo lo llama «el castillo».   #c2.004
@show Adriana happy at=center
@Say character=Adriana: ¡Otra vez desde el estribillo! Esta vez con ganas, que parecemos un funeral.   #c2.005
@show Lucia neutral at=left
@Say character=Lucia: Adriana, es la novena vez. Mis dedos ya no son dedos. Son salchichas.   #c2.006
@show Mateo angry at=right
: Mateo deja de tocar de golpe. Lleva toda la tarde con el ceño fruncido.   #c2.007
if $Instrument == "guitar"
  @Say character=Mateo: No, así no. {$PlayerName} se come mi parte. Dos guitarras iguales son ruido.   #c2.008
  @Say character=Adriana: Mateo, suena más grande. A la gente le va a encantar.   #c2.009
  @Say character=Mateo: A la gente le va a encantar no distinguir quién toca qué.   #c2.010
  ? Mateo te mira, esperando.   #c2.011
    * Cederle el solo: «Tienes razón. El solo es tuyo.»   #c2.012
        $MateoSide = true
        @show Mateo surprised at=right fade=0
        @Say character=Mateo: ¿En serio? Vale... Gracias. Tú haz los arpegios de debajo, que te salen mejor.   #c2.013
        : Por primera vez en toda la semana, Mateo casi sonríe.   #c2.014
    * Proponer un duelo: «El solo a medias, pregunta y respuesta.»   #c2.015
        $MateoSide = true
        @Say character=Mateo: ¿Pregunta y respuesta? Como en los discos de mi padre...   #c2.016
        @show Mateo happy at=right fade=0
        @Say character=Mateo: Vale. Pero yo pregunto primero.   #c2.017
    * Defender tu parte: «Yo también tengo derecho a lucirme.»   #c2.018
        @show Mateo angry at=right fade=0
        @Say character=Mateo: Claro. Llegaste hace tres semanas y ya quieres el escenario para ti.   #c2.019
        @show Adriana angry at=center fade=0
        @Say character=Adriana: ¡Basta los dos! Seguimos mañana.   #c2.020
else
  @Say character=Mateo: No. Vas demasiado rápido, {$PlayerName}. En el puente me dejas atrás.   #c2.021
  @Say character=Adriana: Yo lo veo bien. Con más energía.   #c2.022
  @Say character=Mateo: Tú lo ves todo bien si va deprisa, Adriana.   #c2.023
  ? Los dos te miran. ¿A quién das la razón?   #c2.024
    * A Mateo: «Vale, bajo un poco. Probemos más lento.»   #c2.025
        $MateoSide = true
        : Bajas el tempo. La canción respira. Hasta Adriana tiene que admitir que suena mejor.   #c2.026
        @show Mateo happy at=right fade=0
        @Say character=Mateo: ¿Veis? Ahora se oye la letra.   #c2.027
    * A Adriana: «Con energía suena mejor. Acostúmbrate.»   #c2.028
        @show Mateo angry at=right fade=0
        @Say character=Mateo: Perfecto. Dos contra uno. Como siempre.   #c2.029
        : Mateo guarda la púa en el bolsillo con tanta fuerza que se le marcan los nudillos.   #c2.030
    * [once] Pedir que lo decida Lucía.   #c2.031
        @Say character=Lucia: Ah, no. A mí no me metáis. Yo toco el bajo y cobro las entradas.   #c2.032
        @Say character=Lucia: Decidid vosotros. Y rápido, que tengo hambre.   #c2.033
        -> Tempo
-> Festival

== Tempo
? Los dos siguen mirándote. Hay que elegir.   #c2.034
  * A Mateo: más lento.   #c2.035
      $MateoSide = true
      : Bajas el tempo. La canción respira.   #c2.036
      @show Mateo happy at=right fade=0
      @Say character=Mateo: ¿Veis? Ahora se oye la letra.   #c2.037
  * A Adriana: más rápido.   #c2.038
      @show Mateo angry at=right fade=0
      @Say character=Mateo: Perfecto. Dos contra uno. Como siempre.   #c2.039
-> Festival

== Festival
@hide Mateo
@sound story/audio/sfx/telefono.ogg
if $FestivalSlot
  : Suena el móvil de Adriana. Es Rosa, la organizadora. Adriana pone el altavoz.   #c2.040
  : Rosa dice que hay un cambio: los Tiburones han pedido la tarde, así que a vosotros os pasan a las diez de la mañana.   #c2.041
  @show Lucia angry at=left fade=0
  @Say character=Lucia: ¿A las diez? ¡A esa hora solo hay jubilados haciendo gimnasia!   #c2.042
  @show Adriana sad at=center fade=0
  @Say character=Adriana: No podemos hacer nada. Rosa manda.   #c2.043
  ? Adriana te pasa el teléfono sin saber qué decir.   #c2.044
    * Reclamar: «Nos dio ese hueco a nosotros. Tenemos su palabra.»   #c2.045
        call ChapterManager.UnlockArchivement CgkIcuwhOsyVydMQmL
        : Hablas despacio, sin gritar. Le recuerdas a Rosa su llamada, la hora y el día.   #c2.046
        : Se hace un silencio largo. Luego, un suspiro: «Tienes razón. La tarde es vuestra».   #c2.047
        @show Adriana happy at=center fade=0
        @Say character=Adriana: ¡¡Sí!! ¿Tú de dónde has salido? ¡Te quiero en todas nuestras reuniones!   #c2.048
        $CloseToAdriana += 1
    * Aceptar la mañana. Mejor no enfadar a la organización.   #c2.049
        $FestivalSlot = false
        : Dices que de acuerdo. Rosa os pondrá en el escenario pequeño de la playa, ya de noche, al final.   #c2.050
        @Say character=Lucia: Al final de la noche. Cuando solo queden los que se han dormido en la arena.   #c2.051
        @Say character=Adriana: Tocaremos para los dormidos, entonces. Pero tocaremos.   #c2.052
  -> Playa
-> Audicion

== Audicion
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-Muelle true
@music story/audio/music/tension.ogg fade=1
@ambience story/audio/ambience/gente.ogg
: El día de la audición, el muelle está lleno de bandas, madres con termos y perros que ladran a los amplificadores.   #c2.053
@show Bruno happy at=right
: Los Tiburones tocan primero. Bruno salta, grita, se tira de rodillas. La gente aplaude.   #c2.054
: Luego tocáis vosotros. No es perfecto, pero cuando Adriana canta, el muelle se queda callado.   #c2.055
@show Adriana surprised at=center fade=0
@Say character=Adriana: ¿Has visto? ¡Han dejado de hablar! ¡Nos estaban escuchando!   #c2.056
: Al final, Rosa lee el resultado: el último hueco de la tarde es para los Tiburones.   #c2.057
@Say character=Bruno: Lo siento, Adri. Otra vez será.   #c2.058
@Say character=Lucia: Ha habido más aplausos para nosotros. Los he contado. Soy contable.   #c2.059
? ¿Qué haces?   #c2.060
  * Reclamar a Rosa: el público ha hablado.   #c2.061
      call ChapterManager.UnlockArchivement CgkIcuwhOsyVydMQmL
      $FestivalSlot = true
      : Te acercas a la mesa de Rosa y le pides que mire al público, no la lista.   #c2.062
      : Todo el muelle corea vuestro nombre: «¡{$BandName}!».   #c2.063
      : Rosa levanta las manos. Tocaréis los dos: vosotros justo antes que los Tiburones.   #c2.064
      @show Bruno surprised at=right fade=0
      @Say character=Bruno: ¿Compartir la tarde? Bueno... Si no hay más remedio.   #c2.065
      @show Adriana happy at=center fade=0
      @Say character=Adriana: ¡Lo has hecho! ¡Nos has metido en el festival!   #c2.066
      $CloseToAdriana += 1
  * Dejarlo estar. Ya habrá otros festivales.   #c2.067
      : Te muerdes la lengua. Rosa os ofrece el escenario pequeño de la playa, a medianoche, para cerrar.   #c2.068
      @show Adriana sad at=center fade=0
      @Say character=Adriana: La playa a medianoche. Bueno. Es un escenario. Es más que nada.   #c2.069
      @Say character=Lucia: Y a medianoche no hay sol en los ojos. Siempre hay que buscar el lado bueno.   #c2.070
@hide Bruno
@active Backgrounds/Bg-Muelle false
@active Backgrounds/Bg-Almacen true
-> Playa

== Playa
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-Playa true
@hide Adriana
@music story/audio/music/atardecer.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Esa tarde acompañas a Lucía a comprar cuerdas. Volvéis por la orilla con las zapatillas en la mano.   #c2.071
@show Lucia neutral at=left
@Say character=Lucia: Oye, {$PlayerName}. Te voy a hacer una pregunta y quiero la verdad.   #c2.072
@Say character=Lucia: ¿A ti te gusta Adriana?   #c2.073
? Lucia: Y no me mires así. Se te nota desde el espacio.   #c2.074
  * Decir la verdad: «Sí. Un poco. Bastante.»   #c2.075
      $CloseToAdriana += 1
      @show Lucia happy at=left fade=0
      @Say character=Lucia: ¡Lo sabía! Tranquilidad, que no diré nada. Bueno, a Tomi quizá.   #c2.076
      @show Lucia sad at=left fade=0
      @Say character=Lucia: Solo... ten cuidado. Adriana está rara. Creo que nos esconde algo.   #c2.077
  * Cambiar de tema: «¿Has visto esa gaviota? Parece que nos sigue.»   #c2.078
      call ChapterManager.UnlockArchivement CgkIzrSbQFvVanURLJ
      @Say character=Lucia: Qué sutil. Una gaviota. Me encanta.   #c2.079
      @show Lucia happy at=left fade=0
      @Say character=Lucia: Vale, vale. No he preguntado nada. Pero la gaviota y yo sabemos la verdad.   #c2.080
  * [once] «¿Por qué lo preguntas?»   #c2.081
      @Say character=Lucia: Porque la miras como Tomi mira una pizza. Y eso es mucho mirar.   #c2.082
      -> PreguntaLucia
-> Celos

== PreguntaLucia
? Lucia: Venga, contesta. ¿Te gusta o no?   #c2.083
  * «Sí. Un poco. Bastante.»   #c2.084
      $CloseToAdriana += 1
      @Say character=Lucia: ¡Lo sabía! Tranquilidad, que no diré nada.   #c2.085
  * Cambiar de tema, con una gaviota de por medio.   #c2.086
      call ChapterManager.UnlockArchivement CgkIzrSbQFvVanURLJ
      @Say character=Lucia: Qué sutil. Una gaviota. Me encanta.   #c2.087
-> Celos

== Celos
: Más adelante, junto a las barcas, veis a Adriana. Está sentada con Bruno. Se ríen de algo.   #c2.088
@show Bruno happy at=right
: Bruno le aparta el pelo de la cara. Adriana no se aparta.   #c2.089
@show Lucia surprised at=left fade=0
@Say character=Lucia: Vaya. Eso sí que no me lo esperaba.   #c2.090
? ¿Qué sientes?   #c2.091
  * Celos. Muchos. Y se te notan.   #c2.092
      call ChapterManager.UnlockArchivement CgkIHKUbyTknlePpnw
      : Te acercas con los puños cerrados y una frase que no sabes terminar.   #c2.093
      @show Adriana surprised at=center
      @Say character=Adriana: ¡{$PlayerName}! No es lo que parece. Bruno y yo somos amigos desde la guardería.   #c2.094
      @Say character=Bruno: Tranquilidad, que no muerdo. Solo le estaba contando... cosas de familia.   #c2.095
      @show Adriana sad at=center fade=0
      @Say character=Adriana: Luego te lo explico. Te lo prometo.   #c2.096
      $CloseToAdriana += 1
  * Dejarlo estar. Adriana puede reírse con quien quiera.   #c2.097
      : Respiras hondo y sigues andando. Adriana os ve y os saluda con la mano, algo triste.   #c2.098
      @Say character=Lucia: Muy maduro. Yo le habría tirado una concha a Bruno. Pequeña, pero con intención.   #c2.099
  * Ir a saludar como si nada.   #c2.100
      @show Adriana happy at=center
      @Say character=Adriana: ¡Hola! Bruno me estaba ayudando con... una cosa. Nada importante.   #c2.101
      @Say character=Bruno: Nos vemos en el festival, {$BandName}. Que gane el mejor.   #c2.102
@hide Bruno
-> Cartel

== Cartel
@active Backgrounds/Bg-Playa false
@active Backgrounds/Bg-Almacen true
@music story/audio/music/verano.ogg fade=2
@ambience stop fade=1
@hide Lucia
@hide Adriana
: En el faro, Tomi ha pintado un cartel enorme con letras de colores: «{$BandName}».   #c2.103
@show Tomi happy at=right
@Say character=Tomi: ¿Qué os parece? Lo he hecho con la pintura de la barca de mi abuelo.   #c2.104
@show Lucia neutral at=left
@Say character=Lucia: La «a» parece una ballena.   #c2.105
@Say character=Tomi: Es una ballena. Es arte.   #c2.106
? Tomi: {$PlayerName}, di la verdad. ¿Te gusta?   #c2.107
  * «Es precioso. Lo colgaremos en el escenario.»   #c2.108
      @Say character=Tomi: ¡Lo sabía! Lucía no entiende el arte moderno.   #c2.109
      @Say character=Lucia: Lucía entiende que eso pesa veinte kilos.   #c2.110
  * «La ballena sobra, pero lo demás es genial.»   #c2.111
      @show Tomi sad at=right fade=0
      @Say character=Tomi: La ballena era lo mejor... Bueno, la convertiré en una ola.   #c2.112
      @show Lucia happy at=left fade=0
      @Say character=Lucia: Una ola con ojos. Mejorando.   #c2.113
@Say character=Lucia: Bueno, ¿y lo de esta noche? Tomi no para de hablar del piano fantasma.   #c2.114
@Say character=Tomi: Porque esta noche hay luna llena. Con luna llena, Marina toca seguro. Lo dice mi primo.   #c2.115
@Say character=Lucia: Tu primo también dice que vio un pulpo conducir una moto.   #c2.116
@Say character=Tomi: ¡Y era verdad! Bueno, era un pulpo dibujado en una moto. Pero era un pulpo.   #c2.117
-> Medianoche

== Medianoche
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-FaroNoche true
@music story/audio/music/misterio.ogg fade=2
@ambience story/audio/ambience/viento.ogg
@Transition to Mixer Snapshot mixer=story/chapters/Velbrin.mixer.json snapshotName=Night transitionTime=2
: Esa noche, Tomi os reta a quedaros en el faro hasta medianoche para oír el piano.   #c2.118
@show Tomi surprised at=right
@hide Lucia
if $Believer
  @Say character=Tomi: Tú vienes, ¿no, {$PlayerName}? Tú crees. Tú lo entiendes.   #c2.119
else
  @Say character=Tomi: Tú vienes, {$PlayerName}. Así, cuando lo oigas, me pedirás perdón.   #c2.120
@active Backgrounds/Bg-FaroNoche false
@active Backgrounds/Bg-AlmacenNoche true
: Don Faustino duerme abajo. Os escondéis en el almacén con una linterna y una bolsa de patatas.   #c2.121
: A las doce en punto no suena el piano. Suena otra cosa.   #c2.122
@sound story/audio/sfx/telefono_viejo.ogg
@active World/Prop-telefono true
: En el rincón hay un teléfono negro, antiguo, de los de rueda. Está sonando.   #c2.123
@Say character=Tomi: Ese teléfono no tiene cable. Míralo. ¡No tiene cable!   #c2.124
? El teléfono sigue sonando.   #c2.125
  * Descolgar y exigir: «¡Di quién llama!»   #c2.126
      call ChapterManager.UnlockArchivement CgkIJeNBvPvebCSzDD
      : Tu voz retumba en la sala redonda. Al otro lado, alguien se ríe bajito. Una mujer.   #c2.127
  * Descolgar y escuchar en silencio.   #c2.128
      : Descuelgas. Al otro lado se oye el mar, como dentro de una caracola. Y una respiración.   #c2.129
  * Pasárselo a Tomi.   #c2.130
      @Say character=Tomi: ¿¡A mí!? ¡Vale, vale! ¿D-diga?   #c2.131
      : Tomi se pone blanco y te devuelve el auricular como si quemara.   #c2.132
Voz: Por fin alguien contesta.   #c2.133
Voz: Os he oído tocar cada tarde. Tocáis bien. Pero os falta saber escuchar.   #c2.134
Voz: Responde y te diré algo que necesitas saber.   #c2.135
Voz: Dos veces al día llego y dos veces me voy. Nunca me muevo del sitio. ¿Qué soy?   #c2.136
call AskRiddle
if $Riddle == "marea" or $Riddle == "la marea" or $Riddle == "Marea" or $Riddle == "La marea" or $Riddle == "tide" or $Riddle == "the tide" or $Riddle == "Tide" or $Riddle == "The tide" or $Riddle == "maré" or $Riddle == "a maré" or $Riddle == "Maré" or $Riddle == "A maré" or $Riddle == "น้ำขึ้นน้ำลง" or $Riddle == "กระแสน้ำ"
  call ChapterManager.UnlockArchivement CgkIvkAfPMriJQidiG
  Voz: La marea. Eso es. Como vosotros: vais y venís, pero sois de aquí.   #c2.137
  Voz: Escucha a quien se quiere ir, {$PlayerName}. Antes de que baje la marea.   #c2.138
else
  Voz: «{$Riddle}»... No. Pero me gusta cómo suena tu voz.   #c2.139
  Voz: Era la marea. Escucha a quien se quiere ir, {$PlayerName}.   #c2.140
@sound story/audio/sfx/cuelgue.ogg
@active World/Prop-telefono false
: Clic. Silencio. Tomi se ha comido todas las patatas sin darse cuenta.   #c2.141
-> Farero

== Farero
@sound story/audio/sfx/pasos.ogg
: Se oyen pasos en la escalera. Lentos. Pesados.   #c2.142
@show Faustino angry at=center
@Say character=Faustino: ¿Qué hacéis aquí a estas horas? ¿Quién ha tocado ese teléfono?   #c2.143
@show Tomi sad at=right fade=0
@Say character=Tomi: Ha sonado solo, Don Faustino. Se lo juro por mis teclados.   #c2.144
@show Faustino surprised at=center fade=0
@Say character=Faustino: ¿Ha sonado? Ese teléfono lleva muerto desde antes de que nacierais.   #c2.145
? Don Faustino se sienta en una caja. Parece cansado. ¿Qué haces?   #c2.146
  * Quedarte con él.   #c2.147
      call ChapterManager.UnlockArchivement CgkIxpBxVaShKcONSi
      -> Quedarse
  * Irte a casa. Ya has tenido bastante por hoy.   #c2.148
      call ChapterManager.UnlockArchivement CgkIblLUgVTyRUZEBE
      -> Irse

== Quedarse
: Te sientas a su lado. Tomi, sin soltarte la manga, también.   #c2.149
@show Faustino sad at=center fade=0
@Say character=Faustino: Ese teléfono lo puso mi mujer. Marina. Para llamarme desde arriba cuando la cena estaba lista.   #c2.150
@Say character=Faustino: Ella tocaba el piano en la sala redonda. Los barcos decían que el faro cantaba.   #c2.151
? Faustino: Pero eso es una historia vieja. Id a dormir.   #c2.152
  * Preguntar más: «¿Qué canción tocaba?»   #c2.153
      $KnowsMarina = true
      call ChapterManager.UnlockArchivement CgkIrJcajwUOCLsWzC
      @Say character=Faustino: Una que compuso ella. No tenía nombre. La llamaba «la de la marea».   #c2.154
      @active World/Prop-foto true
      : Saca de la cartera una foto vieja: una mujer joven sonriendo junto a un piano.   #c2.155
      : Por detrás, con letra redonda: «Marina. Verano de 1987».   #c2.156
      @Say character=Faustino: Ese verano me regaló una caja de música con la canción dentro. Nunca he sabido abrirla.   #c2.157
      @show Faustino happy at=center fade=0
      @Say character=Faustino: Si la oís otra vez... decidme si todavía suena bonita.   #c2.158
      @active World/Prop-foto false
      @Say character=Tomi: Don Faustino... yo creo que sí la oímos. El primer día.   #c2.159
      @Say character=Faustino: Lo sé. Yo también la oigo, algunas noches. Pero no se lo digáis a nadie. Pensarán que estoy loco.   #c2.160
  * No insistir. Darle las buenas noches.   #c2.161
      @Say character=Faustino: Buenas noches. Y cerrad bien al salir.   #c2.162
      : Al bajar, te parece oír, muy lejos, una nota de piano. O quizá el viento.   #c2.163
-> Ruptura

== Irse
@active Backgrounds/Bg-AlmacenNoche false
@active Backgrounds/Bg-Paseo true
@music story/audio/music/atardecer.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Bajas los ochenta escalones de tres en tres. Tomi te adelanta en el cuarenta.   #c2.164
: En casa tardas horas en dormirte. La voz del teléfono te da vueltas en la cabeza.   #c2.165
: «Escucha a quien se quiere ir». ¿Quién se quiere ir?   #c2.166
: A las dos de la mañana te llega un mensaje de Tomi: «¿Tú tampoco puedes dormir?».   #c2.167
: Y otro: «Creo que la voz era buena. Un fantasma bueno. ¿Existen los fantasmas buenos?».   #c2.168
: No contestas. Miras por la ventana: el faro está apagado, como siempre. Pero arriba brilla una luz pequeña.   #c2.169
-> Ruptura

== Ruptura
@active Backgrounds/Bg-AlmacenNoche false
@active Backgrounds/Bg-Paseo false
@active Backgrounds/Bg-Almacen true
@hide Faustino
@hide Tomi
@music story/audio/music/tension.ogg fade=1
@ambience stop fade=1
@Transition to Mixer Snapshot mixer=story/chapters/Velbrin.mixer.json snapshotName=Day transitionTime=1
: Al día siguiente, el ensayo empieza mal. Adriana llega tarde y con los ojos rojos.   #c2.170
@show Adriana sad at=center
@show Mateo angry at=right
@Say character=Mateo: ¿Dónde estabas? Llevamos una hora esperando.   #c2.171
@show Adriana angry at=center fade=0
@Say character=Adriana: Tenía cosas que hacer. ¿Vale? Cosas.   #c2.172
if $MateoSide
  @Say character=Mateo: Vale. Perdona. Es que... nos jugamos mucho.   #c2.173
  : Mateo te mira. Desde lo del ensayo confía en ti. Te pasa la púa para que elijas la primera canción.   #c2.174
  @Say character=Mateo: Tú decides, {$PlayerName}. Tú eres el pegamento de esto.   #c2.175
  -> FinalJuntos
else
  @Say character=Mateo: ¿Sabéis qué? Estoy harto. Unos llegan tarde, otros se creen estrellas.   #c2.176
  @Say character=Mateo: Me voy. Tocad vosotros el festival. Total, ya tenéis a {$PlayerName}.   #c2.177
  : Mateo descuelga la guitarra y baja la escalera sin mirar atrás.   #c2.178
  @show Adriana surprised at=center fade=0
  @Say character=Adriana: ¡Mateo! ¡Mateo, espera!   #c2.179
  -> FinalSinMateo

== FinalJuntos
$MateoInBand = true
@music story/audio/music/ensayo.ogg fade=2
: Tocáis hasta que se hace de noche. La sexta canción, por fin, encuentra su final.   #c2.180
@show Lucia happy at=left
@Say character=Lucia: ¿Habéis oído eso? Tenemos canción. Tenemos seis canciones enteras.   #c2.181
@show Adriana happy at=center fade=0
@Say character=Adriana: Y tenemos banda. {$BandName}, con todos, el sábado.   #c2.182
if $KnowsMarina
  : Al acabar, miras hacia la escalera de la sala redonda. Piensas en Marina y en su caja de música.   #c2.183
: Adriana se queda la última. Cuando os despedís, te agarra del brazo un segundo.   #c2.184
@show Adriana sad at=center fade=0
@Say character=Adriana: {$PlayerName}... el sábado, después del concierto, tengo que contarte algo.   #c2.185
? ¿Qué le dices?   #c2.186
  * «¿Por qué no ahora?»   #c2.187
      @Say character=Adriana: Porque si te lo cuento ahora, no podré cantar. Y quiero cantar.   #c2.188
  * «Cuando quieras. Aquí estaré.»   #c2.189
      $CloseToAdriana += 1
      @show Adriana happy at=center fade=0
      @Say character=Adriana: Ya lo sé. Por eso te lo quiero contar a ti.   #c2.190
: Se va corriendo por el paseo. El viento le despeina la trenza y no se la arregla.   #c2.191
: Final: «Seis canciones enteras».   #c2.192
-> Fin

== FinalSinMateo
$MateoInBand = false
@music story/audio/music/triste.ogg fade=2
: Nadie dice nada durante un buen rato. Tomi toca tres notas sueltas en el teclado.   #c2.193
@show Lucia sad at=left
@Say character=Lucia: Bueno. Ya no somos tres y medio. Somos tres y medio menos uno.   #c2.194
@show Adriana sad at=center fade=0
@Say character=Adriana: Es culpa mía. He llegado tarde. Últimamente todo lo hago mal.   #c2.195
: Recuerdas la voz del teléfono: «Escucha a quien se quiere ir».   #c2.196
@Say character=Adriana: El sábado tocamos igual. Con Mateo o sin él.   #c2.197
: Pero mientras lo dice, mira la escalera por donde se ha ido Mateo.   #c2.198
Tomi (sad): ¿Y quién hace el solo del final?   #c2.199
@Say character=Lucia: Nadie. O {$PlayerName}. O el fantasma, que por lo visto toca de maravilla.   #c2.200
: Esa noche escribes a Mateo tres mensajes. Ninguno llega a enviarse.   #c2.201
: Final: «Tres y medio menos uno».   #c2.202
-> Fin

== Fin
call ChapterManager.UnlockArchivement CgkIooLuYUEtCMpGjA
@active Canvas/EndPanel true

== AskRiddle
// explore: "marea" "la marea"
@Set Variable From Input Variable=$Riddle Label="Tu respuesta" Placeholder="..."   #c2.204

== AskBandName
@Set Variable From Input Variable=$BandName Label="El nombre de la banda" Placeholder="Los Faros"   #c2.205
