// Capítulo 2: La llamada. A week of rehearsals, a quarrel, a riddle on a dead phone line.
@flowchart c2
@start Inicio
@character Adriana color=#E0604F portraits=neutral,happy,sad,angry,surprised art=story/art/characters/adriana
@character Mateo color=#3D7CC9 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/mateo
@character Lucia name="Lucía" color=#35A372 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/lucia
@character Tomi color=#8E5CC2 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/tomi
@character Bruno color=#A23B4A portraits=neutral,happy,sad,angry,surprised art=story/art/characters/bruno
@character Faustino name="Don Faustino" color=#9C7452 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/faustino
@character Voz name="???" color=#B8C4D6
@var PlayerName = ""
@var BandName = ""
@var Instrument = ""
@var FestivalSlot = false
@var Believer = false
@var Teamwork = false
@var MateoSide = false
@var MateoInBand = true
@var KnowsMarina = false
@var CloseToAdriana = 0
@var Riddle = ""

== Inicio
$PlayerName = call ChapterManager.GetUserName
@active Backgrounds/Bg-Almacen true
@music story/audio/music/ensayo.ogg fade=1
: Ha pasado una semana. {$BandName} ensaya cada tarde en el almacén del faro.
: Ya os sabéis seis canciones. Bueno, cinco y media: la sexta todavía no tiene final.
if $Teamwork
  : Desde el día de la escalera, cada uno sabe dónde va cada cable. Montar el equipo os lleva cinco minutos.
else
  : El amplificador todavía suelta arena cuando sube el volumen. Mateo lo llama «el castillo».
@show Adriana happy at=center
Adriana (happy): ¡Otra vez desde el estribillo! Esta vez con ganas, que parecemos un funeral.
@show Lucia neutral at=left
Lucia: Adriana, es la novena vez. Mis dedos ya no son dedos. Son salchichas.
@show Mateo angry at=right
: Mateo deja de tocar de golpe. Lleva toda la tarde con el ceño fruncido.
if $Instrument == "guitar"
  Mateo (angry): No. Así no. {$PlayerName} se come mi parte. Dos guitarras haciendo lo mismo es ruido.
  Adriana: Mateo, suena más grande. A la gente le va a encantar.
  Mateo (angry): A la gente le va a encantar no distinguir quién toca qué.
  ? Mateo te mira, esperando.
    * Cederle el solo: «Tienes razón. El solo es tuyo.»
        $MateoSide = true
        Mateo (surprised): ¿En serio? Vale... Gracias. Tú haz los arpegios de debajo, que te salen mejor.
        : Por primera vez en toda la semana, Mateo casi sonríe.
    * Proponer un duelo: «Hagamos el solo a medias, pregunta y respuesta.»
        $MateoSide = true
        Mateo: ¿Pregunta y respuesta? Como en los discos de mi padre...
        Mateo (happy): Vale. Pero yo pregunto primero.
    * Defender tu parte: «Yo también tengo derecho a lucirme.»
        Mateo (angry): Claro. Llegas hace tres semanas y ya quieres el escenario para ti.
        Adriana (angry): ¡Basta los dos! Seguimos mañana.
else
  Mateo (angry): No. Vas demasiado rápido, {$PlayerName}. En el puente me dejas atrás.
  Adriana: Yo lo veo bien. Con más energía.
  Mateo (angry): Tú lo ves todo bien si va deprisa, Adriana.
  ? Los dos te miran. ¿A quién das la razón?
    * A Mateo: «Vale, bajo un poco. Probemos más lento.»
        $MateoSide = true
        : Bajas el tempo. La canción respira. Hasta Adriana tiene que admitir que suena mejor.
        Mateo (happy): ¿Veis? Ahora se oye la letra.
    * A Adriana: «Con energía suena mejor. Acostúmbrate.»
        Mateo (angry): Perfecto. Dos contra uno. Como siempre.
        : Mateo guarda la púa en el bolsillo con tanta fuerza que se le marcan los nudillos.
    * [once] Pedir que lo decida Lucía.
        Lucia: Ah, no. A mí no me metáis. Yo toco el bajo y cobro las entradas.
        Lucia: Decidid vosotros. Y rápido, que tengo hambre.
        -> Tempo
-> Festival

== Tempo
? Los dos siguen mirándote. Hay que elegir.
  * A Mateo: más lento.
      $MateoSide = true
      : Bajas el tempo. La canción respira.
      Mateo (happy): ¿Veis? Ahora se oye la letra.
  * A Adriana: más rápido.
      Mateo (angry): Perfecto. Dos contra uno. Como siempre.
-> Festival

== Festival
@hide Mateo
@sound story/audio/sfx/telefono.ogg
if $FestivalSlot
  : Suena el móvil de Adriana. Es Rosa, la organizadora. Adriana pone el altavoz.
  : Rosa dice que hay un cambio: los Tiburones han pedido la tarde, así que a vosotros os pasan a las diez de la mañana.
  Lucia (angry): ¿A las diez? ¡A esa hora solo hay jubilados haciendo gimnasia!
  Adriana (sad): No podemos hacer nada. Rosa manda.
  ? Adriana te pasa el teléfono sin saber qué decir.
    * Reclamar: «Nos dio ese hueco a nosotros. Tenemos su palabra.»
        call ChapterManager.UnlockArchivement ACH_claim
        : Hablas despacio, sin gritar. Le recuerdas a Rosa su llamada, la hora y el día.
        : Se hace un silencio largo. Luego, un suspiro: «Tienes razón. La tarde es vuestra».
        Adriana (happy): ¡¡Sí!! ¿Tú de dónde has salido? ¡Te quiero en todas nuestras reuniones!
        $CloseToAdriana += 1
    * Aceptar la mañana. Mejor no enfadar a la organización.
        $FestivalSlot = false
        : Dices que de acuerdo. Rosa os pondrá en el escenario pequeño de la playa, ya de noche, al final.
        Lucia: Al final de la noche. Cuando solo queden los que se han dormido en la arena.
        Adriana: Tocaremos para los dormidos, entonces. Pero tocaremos.
  -> Playa
-> Audicion

== Audicion
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-Muelle true
@music story/audio/music/tension.ogg fade=1
@ambience story/audio/ambience/gente.ogg
: El día de la audición, el muelle está lleno de bandas, madres con termos y perros que ladran a los amplificadores.
@show Bruno happy at=right
: Los Tiburones tocan primero. Bruno salta, grita, se tira de rodillas. La gente aplaude.
: Luego tocáis vosotros. No es perfecto, pero cuando Adriana canta, el muelle se queda callado.
Adriana (surprised): ¿Has visto? ¡Han dejado de hablar! ¡Nos estaban escuchando!
: Al final, Rosa lee el resultado: el último hueco de la tarde es para los Tiburones.
Bruno (happy): Lo siento, Adri. Otra vez será.
Lucia (angry): Ha habido más aplausos para nosotros. Los he contado. Soy contable.
? ¿Qué haces?
  * Reclamar a Rosa: el público ha hablado.
      call ChapterManager.UnlockArchivement ACH_claim
      $FestivalSlot = true
      : Te acercas a la mesa de Rosa y le pides que mire al público, no la lista.
      : La gente del muelle empieza a corear: «¡{$BandName}! ¡{$BandName}!».
      : Rosa levanta las manos. Tocaréis los dos: vosotros justo antes que los Tiburones.
      Bruno (surprised): ¿Compartir la tarde? Bueno... Si no hay más remedio.
      Adriana (happy): ¡Lo has hecho! ¡Nos has metido en el festival!
      $CloseToAdriana += 1
  * Dejarlo estar. Ya habrá otros festivales.
      : Te muerdes la lengua. Rosa os ofrece el escenario pequeño de la playa, a medianoche, para cerrar.
      Adriana (sad): La playa a medianoche. Bueno. Es un escenario. Es más que nada.
      Lucia: Y a medianoche no hay sol en los ojos. Siempre hay que buscar el lado bueno.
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
: Esa tarde acompañas a Lucía a comprar cuerdas. Volvéis por la orilla con las zapatillas en la mano.
@show Lucia neutral at=left
Lucia: Oye, {$PlayerName}. Te voy a hacer una pregunta y quiero la verdad.
Lucia: ¿A ti te gusta Adriana?
? Lucia: Y no me mires así. Se te nota desde el espacio.
  * Decir la verdad: «Sí. Un poco. Bastante.»
      $CloseToAdriana += 1
      Lucia (happy): ¡Lo sabía! Tranquilidad, que no diré nada. Bueno, a Tomi quizá.
      Lucia (sad): Solo... ten cuidado. Adriana está rara. Creo que nos esconde algo.
  * Cambiar de tema: «¿Has visto esa gaviota? Parece que nos sigue.»
      call ChapterManager.UnlockArchivement ACH_change_topic
      Lucia: Qué sutil. Una gaviota. Me encanta.
      Lucia (happy): Vale, vale. No he preguntado nada. Pero la gaviota y yo sabemos la verdad.
  * [once] «¿Por qué lo preguntas?»
      Lucia: Porque la miras como Tomi mira una pizza. Y eso es mucho mirar.
      -> PreguntaLucia
-> Celos

== PreguntaLucia
? Lucia: Venga, contesta. ¿Te gusta o no?
  * «Sí. Un poco. Bastante.»
      $CloseToAdriana += 1
      Lucia (happy): ¡Lo sabía! Tranquilidad, que no diré nada.
  * Cambiar de tema, con una gaviota de por medio.
      call ChapterManager.UnlockArchivement ACH_change_topic
      Lucia: Qué sutil. Una gaviota. Me encanta.
-> Celos

== Celos
: Más adelante, junto a las barcas, veis a Adriana. Está sentada con Bruno. Se ríen de algo.
@show Bruno happy at=right
: Bruno le aparta el pelo de la cara. Adriana no se aparta.
Lucia (surprised): Vaya. Eso sí que no me lo esperaba.
? ¿Qué sientes?
  * Celos. Muchos. Y se te notan.
      call ChapterManager.UnlockArchivement ACH_be_jealous
      : Te acercas con los puños cerrados y una frase que no sabes terminar.
      @show Adriana surprised at=center
      Adriana (surprised): ¡{$PlayerName}! No es lo que parece. Bruno y yo somos amigos desde la guardería.
      Bruno: Tranquilidad, que no muerdo. Solo le estaba contando... cosas de familia.
      Adriana (sad): Luego te lo explico. Te lo prometo.
      $CloseToAdriana += 1
  * Dejarlo estar. Adriana puede reírse con quien quiera.
      : Respiras hondo y sigues andando. Adriana os ve y os saluda con la mano, algo triste.
      Lucia: Muy maduro. Yo le habría tirado una concha a Bruno. Pequeña, pero con intención.
  * Ir a saludar como si nada.
      @show Adriana happy at=center
      Adriana (happy): ¡Hola! Bruno me estaba ayudando con... una cosa. Nada importante.
      Bruno: Nos vemos en el festival, {$BandName}. Que gane el mejor.
@hide Bruno
-> Cartel

== Cartel
@active Backgrounds/Bg-Playa false
@active Backgrounds/Bg-Almacen true
@music story/audio/music/verano.ogg fade=2
@ambience stop fade=1
@hide Lucia
@hide Adriana
: De vuelta en el faro, Tomi ha pintado un cartel enorme con letras de colores: «{$BandName}».
@show Tomi happy at=right
Tomi (happy): ¿Qué os parece? Lo he hecho con la pintura de la barca de mi abuelo.
@show Lucia neutral at=left
Lucia: La «a» parece una ballena.
Tomi: Es una ballena. Es arte.
? Tomi: {$PlayerName}, di la verdad. ¿Te gusta?
  * «Es precioso. Lo colgaremos en el escenario.»
      Tomi (happy): ¡Lo sabía! Lucía no entiende el arte moderno.
      Lucia: Lucía entiende que eso pesa veinte kilos.
  * «La ballena sobra, pero lo demás es genial.»
      Tomi (sad): La ballena era lo mejor... Bueno, la convertiré en una ola.
      Lucia (happy): Una ola con ojos. Mejorando.
Lucia: Bueno, ¿y lo de esta noche? Tomi no para de hablar del piano fantasma.
Tomi: Porque esta noche hay luna llena. Con luna llena, Marina toca seguro. Lo dice mi primo.
Lucia: Tu primo también dice que vio un pulpo conducir una moto.
Tomi: ¡Y era verdad! Bueno, era un pulpo dibujado en una moto. Pero era un pulpo.
-> Medianoche

== Medianoche
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-FaroNoche true
@music story/audio/music/misterio.ogg fade=2
@ambience story/audio/ambience/viento.ogg
: Esa noche, Tomi os reta a quedaros en el faro hasta medianoche para oír el piano.
@show Tomi surprised at=right
@hide Lucia
if $Believer
  Tomi: Tú vienes, ¿no, {$PlayerName}? Tú crees. Tú lo entiendes.
else
  Tomi: Tú vienes, {$PlayerName}. Así, cuando lo oigas, me pedirás perdón.
: Don Faustino duerme abajo. Os escondéis en el almacén con una linterna y una bolsa de patatas.
: A las doce en punto no suena el piano. Suena otra cosa.
@sound story/audio/sfx/telefono_viejo.ogg
: En el rincón hay un teléfono negro, antiguo, de los de rueda. Está sonando.
Tomi (surprised): Ese teléfono no tiene cable. Míralo. ¡No tiene cable!
? El teléfono sigue sonando.
  * Descolgar y exigir: «¡Di quién llama!»
      call ChapterManager.UnlockArchivement ACH_say_whos_calling
      : Tu voz retumba en la sala redonda. Al otro lado, alguien se ríe bajito. Una mujer.
  * Descolgar y escuchar en silencio.
      : Descuelgas. Al otro lado se oye el mar, como dentro de una caracola. Y una respiración.
  * Pasárselo a Tomi.
      Tomi (surprised): ¿¡A mí!? ¡Vale, vale! ¿D-diga?
      : Tomi se pone blanco y te devuelve el auricular como si quemara.
Voz: Por fin alguien contesta.
Voz: Os he oído tocar cada tarde. Tocáis bien. Pero os falta saber escuchar.
Voz: Responde y te diré algo que necesitas saber.
Voz: Dos veces al día llego y dos veces me voy. Nunca me muevo del sitio. ¿Qué soy?
@Set Variable From Input Variable=$Riddle Label="" Placeholder="..."
if $Riddle == "marea" or $Riddle == "la marea" or $Riddle == "Marea" or $Riddle == "La marea" or $Riddle == "tide" or $Riddle == "the tide" or $Riddle == "Tide" or $Riddle == "The tide" or $Riddle == "maré" or $Riddle == "a maré" or $Riddle == "Maré" or $Riddle == "A maré" or $Riddle == "น้ำขึ้นน้ำลง" or $Riddle == "กระแสน้ำ"
  call ChapterManager.UnlockArchivement ACH_answer
  Voz: La marea. Eso es. Como vosotros: vais y venís, pero sois de aquí.
  Voz: Escucha a quien se quiere ir, {$PlayerName}. Antes de que baje la marea.
else
  Voz: «{$Riddle}»... No. Pero me gusta cómo suena tu voz.
  Voz: Era la marea. Escucha a quien se quiere ir, {$PlayerName}.
@sound story/audio/sfx/cuelgue.ogg
: Clic. Silencio. Tomi se ha comido todas las patatas sin darse cuenta.
-> Farero

== Farero
@sound story/audio/sfx/pasos.ogg
: Se oyen pasos en la escalera. Lentos. Pesados.
@show Faustino angry at=center
Faustino (angry): ¿Qué hacéis aquí a estas horas? ¿Quién ha tocado ese teléfono?
Tomi (sad): Ha sonado solo, Don Faustino. Se lo juro por mis teclados.
Faustino (surprised): ¿Ha sonado? Ese teléfono lleva muerto desde antes de que nacierais.
? Don Faustino se sienta en una caja. Parece cansado. ¿Qué haces?
  * Quedarte con él.
      call ChapterManager.UnlockArchivement ACH_stay
      -> Quedarse
  * Irte a casa. Ya has tenido bastante por hoy.
      call ChapterManager.UnlockArchivement ACH_go_away
      -> Irse

== Quedarse
: Te sientas a su lado. Tomi, sin soltarte la manga, también.
Faustino (sad): Ese teléfono lo puso mi mujer. Marina. Para llamarme desde arriba cuando la cena estaba lista.
Faustino: Ella tocaba el piano en la sala redonda. Los barcos decían que el faro cantaba.
? Faustino: Pero eso es una historia vieja. Id a dormir.
  * Preguntar más: «¿Qué canción tocaba?»
      $KnowsMarina = true
      call ChapterManager.UnlockArchivement ACH_ask_more_about_it
      Faustino (sad): Una que compuso ella. No tenía nombre. La llamaba «la de la marea».
      : Saca de la cartera una foto vieja: una mujer joven sonriendo junto a un piano.
      : Por detrás, con letra redonda: «Marina. Verano de 1987».
      Faustino: Ese verano me regaló una caja de música con la canción dentro. Nunca he sabido abrirla.
      Faustino (happy): Si la oís otra vez... decidme si todavía suena bonita.
      Tomi (sad): Don Faustino... yo creo que sí la oímos. El primer día.
      Faustino: Lo sé. Yo también la oigo, algunas noches. Pero no se lo digáis a nadie. Pensarán que estoy loco.
  * No insistir. Darle las buenas noches.
      Faustino: Buenas noches. Y cerrad bien al salir.
      : Al bajar, te parece oír, muy lejos, una nota de piano. O quizá el viento.
-> Ruptura

== Irse
@active Backgrounds/Bg-FaroNoche false
@active Backgrounds/Bg-Paseo true
@music story/audio/music/atardecer.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Bajas los ochenta escalones de tres en tres. Tomi te adelanta en el cuarenta.
: En casa tardas horas en dormirte. La voz del teléfono te da vueltas en la cabeza.
: «Escucha a quien se quiere ir». ¿Quién se quiere ir?
: A las dos de la mañana te llega un mensaje de Tomi: «¿Tú tampoco puedes dormir?».
: Y otro: «Creo que la voz era buena. Un fantasma bueno. ¿Existen los fantasmas buenos?».
: No contestas. Miras por la ventana: el faro está apagado, como siempre. Pero arriba brilla una luz pequeña.
-> Ruptura

== Ruptura
@active Backgrounds/Bg-FaroNoche false
@active Backgrounds/Bg-Paseo false
@active Backgrounds/Bg-Almacen true
@hide Faustino
@hide Tomi
@music story/audio/music/tension.ogg fade=1
@ambience stop fade=1
: Al día siguiente, el ensayo empieza mal. Adriana llega tarde y con los ojos rojos.
@show Adriana sad at=center
@show Mateo angry at=right
Mateo (angry): ¿Dónde estabas? Llevamos una hora esperando.
Adriana (angry): Tenía cosas que hacer. ¿Vale? Cosas.
if $MateoSide
  Mateo: Vale. Perdona. Es que... nos jugamos mucho.
  : Mateo te mira. Desde lo del ensayo confía en ti. Te pasa la púa para que elijas la primera canción.
  Mateo: Tú decides, {$PlayerName}. Tú eres el pegamento de esto.
  -> FinalJuntos
else
  Mateo (angry): ¿Sabéis qué? Estoy harto. Unos llegan tarde, otros se creen estrellas.
  Mateo: Me voy. Tocad vosotros el festival. Total, ya tenéis a {$PlayerName}.
  : Mateo descuelga la guitarra y baja la escalera sin mirar atrás.
  Adriana (surprised): ¡Mateo! ¡Mateo, espera!
  -> FinalSinMateo

== FinalJuntos
$MateoInBand = true
@music story/audio/music/ensayo.ogg fade=2
: Tocáis hasta que se hace de noche. La sexta canción, por fin, encuentra su final.
@show Lucia happy at=left
Lucia: ¿Habéis oído eso? Tenemos canción. Tenemos seis canciones enteras.
Adriana (happy): Y tenemos banda. {$BandName}, entera, el sábado.
if $KnowsMarina
  : Al acabar, miras hacia la escalera de la sala redonda. Piensas en Marina y en su caja de música.
: Adriana se queda la última. Cuando os despedís, te agarra del brazo un segundo.
Adriana (sad): {$PlayerName}... el sábado, después del concierto, tengo que contarte algo.
? ¿Qué le dices?
  * «¿Por qué no ahora?»
      Adriana (sad): Porque si te lo cuento ahora, no podré cantar. Y quiero cantar.
  * «Cuando quieras. Aquí estaré.»
      $CloseToAdriana += 1
      Adriana (happy): Ya lo sé. Por eso te lo quiero contar a ti.
: Se va corriendo por el paseo. El viento le despeina la trenza y no se la arregla.
: Final: «Seis canciones enteras».
-> Fin

== FinalSinMateo
$MateoInBand = false
@music story/audio/music/triste.ogg fade=2
: Nadie dice nada durante un buen rato. Tomi toca tres notas sueltas en el teclado.
@show Lucia sad at=left
Lucia (sad): Bueno. Ya no somos tres y medio. Somos tres y medio menos uno.
Adriana (sad): Es culpa mía. He llegado tarde. Últimamente todo lo hago mal.
: Recuerdas la voz del teléfono: «Escucha a quien se quiere ir».
Adriana: El sábado tocamos igual. Con Mateo o sin él.
: Pero mientras lo dice, mira la escalera por donde se ha ido Mateo.
Tomi (sad): ¿Y quién hace el solo del final?
Lucia: Nadie. O {$PlayerName}. O el fantasma, que por lo visto toca de maravilla.
: Esa noche escribes a Mateo tres mensajes. Ninguno llega a enviarse.
: Final: «Tres y medio menos uno».
-> Fin

== Fin
call ChapterManager.UnlockArchivement ACH_finish_chapter_2
@active Canvas/EndPanel true
